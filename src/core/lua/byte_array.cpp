#include "core/codecs/byte_array.h"

#include "engine/reflect/describe.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"

namespace skiff {
namespace {

const auto kByteArray =
    Describe<ByteArray>("ByteArray", "A run of bytes. `Utils.StringToByte` makes one too.")
        .Static("New(bytes)", [](BytesArgument bytes) { return ByteArray::Of(Bytes(bytes.bytes)); })
        .Static("CreateFromUtf8(text)", &ByteArray::CreateFromUtf8)
        .Static("CreateFromBase64(text)", &ByteArray::CreateFromBase64)
        .Static("CreateFromWWW(download)", &ByteArray::CreateFromWWW)
        .Doc("Nil unless the download has finished without an error.")
        .Property("bytes", &ByteArray::bytes)
        .Doc("The raw bytes, as a string.")
        .Property("Length", &ByteArray::Length)
        .Method("UnCompress()", &ByteArray::UnCompress)
        .Doc("Inflates a zlib stream in place, once.")
        .Method("Compress()", &ByteArray::Compress)
        .Method("ToBase64String()", &ByteArray::ToBase64String)
        .Method("ToUTF8String()", &ByteArray::ToUTF8String)
        .Method("ToEncodingString()", &ByteArray::ToEncodingString)
        .Method("ToTexture2D()", &ByteArray::ToTexture2D)
        .Doc("A new texture of a PNG or JPEG image.");

}  // namespace
}  // namespace skiff
