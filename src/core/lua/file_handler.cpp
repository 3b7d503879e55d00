#include "core/files/file_handler.h"

#include "core/codecs/byte_array.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Text = std::optional<std::string_view>;

template <auto open>
std::shared_ptr<FileHandler> Open(Text path) {
  return open(std::string(path.value_or("")));
}

template <auto write>
void Write(FileHandler& file, std::optional<BytesArgument> data) {
  if (data) (file.*write)(*data);
}

std::shared_ptr<ByteArray> ReadByte(FileHandler& file) {
  std::optional<Bytes> bytes = file.ReadByte();
  return bytes ? ByteArray::Of(std::move(*bytes)) : nullptr;
}

const auto kFileHandler =
    Describe<FileHandler>("FileHandler",
                          "A file, open for reading or writing text or bytes. Another kind of "
                          "operation gives nil or does nothing; a failure raises an error.")
        .Static("CreateText(path)", &Open<&FileHandler::CreateText>)
        .Doc("A new, empty file for `WriteText`. Missing folders are made.")
        .Static("CreateByte(path)", &Open<&FileHandler::CreateByte>)
        .Doc("The same for writing bytes or compressed text.")
        .Static("OpenText(path)", &Open<&FileHandler::OpenText>)
        .Doc("For `ReadText`; nil when there is no such file.")
        .Static("AppendText(path)", &Open<&FileHandler::AppendText>)
        .Doc("For `WriteText` at the end; nil when there is no such file.")
        .Static("OpenByte(path)", &Open<&FileHandler::OpenByte>)
        .Doc("For reading bytes or compressed text; nil when there is no such file.")
        .Method("ReadText()", &FileHandler::ReadText)
        .Method("ReadByte()", &ReadByte)
        .Doc("The whole file, at the first call.")
        .Method("ReadByteToString()", &FileHandler::ReadByteToString)
        .Doc("The same as a string; an error when the file is not open for reading bytes.")
        .Method("ReadCompressText()", &FileHandler::ReadCompressText)
        .Method("WriteText(str)", &Write<&FileHandler::WriteText>)
        .Doc("Adds no line end.")
        .Method("WriteByte(data)", &Write<&FileHandler::WriteByte>)
        .Method("WriteStringToByte(str)", &Write<&FileHandler::WriteByte>)
        .Method("WriteCompressText(str)", &Write<&FileHandler::WriteCompressText>)
        .Doc("Writes the text as one zlib stream.")
        .Method("Close()", &FileHandler::Close);

}  // namespace
}  // namespace skiff
