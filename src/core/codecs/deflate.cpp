/*
 * Packs and unpacks whole zlib or gzip streams in memory. Both directions set up a `z_stream` over
 * the input, let a `StreamEnd` release it on every way out, and write into a buffer placed by
 * `GrowOutput`. Packing reserves the worst case at once, while unpacking grows step by step up to
 * the limit.
 */
#include "core/codecs/deflate.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <climits>
#include <memory>

namespace skiff {
namespace {

constexpr int kMemoryLevel = 8;
constexpr size_t kLeastOutput = 4096;
constexpr size_t kUsualRatio = 4;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

int WindowBits(DeflateWrapper wrapper) {
  // Adding 16 is how zlib is asked for a gzip header and trailer: 15 becomes 31.
  return wrapper == DeflateWrapper::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

z_stream StreamOver(BytesView input) {
  if (input.size() > INT_MAX) throw std::length_error("too much data for one zlib stream");
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = uInt(input.size());
  return stream;
}

void GrowOutput(z_stream& stream, Bytes& output, size_t size) {
  output.resize(size);
  // Resizing may move the buffer, so the write position is worked out anew from the bytes written
  // so far.
  stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
  stream.avail_out = uInt(std::min<size_t>(size - stream.total_out, UINT_MAX));
}

}  // namespace

Bytes Deflate(BytesView input, DeflateWrapper wrapper, int level) {
  if (level < 0 || level > Z_BEST_COMPRESSION) {
    throw std::invalid_argument(fmt::format("no such compression level: {}", level));
  }
  z_stream stream = StreamOver(input);
  if (deflateInit2(&stream, level, Z_DEFLATED, WindowBits(wrapper), kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  StreamEnd end(&stream, &deflateEnd);

  Bytes output;
  // `deflateBound` covers the largest possible result, so one call with `Z_FINISH` reaches the
  // end.
  GrowOutput(stream, output, deflateBound(&stream, stream.avail_in) + kLeastOutput);
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("cannot compress");
  output.resize(stream.total_out);
  return output;
}

Bytes Inflate(BytesView input, DeflateWrapper wrapper, size_t limit) {
  z_stream stream = StreamOver(input);
  if (inflateInit2(&stream, WindowBits(wrapper)) != Z_OK) throw std::bad_alloc();
  StreamEnd end(&stream, &inflateEnd);

  Bytes output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.avail_out == 0) {
      // With 100 bytes of input and a limit of 10000, the buffer grows from 4096 to 8192 and then
      // to 10001.
      size_t wanted = std::max({kLeastOutput, input.size() * kUsualRatio, output.size() * 2});
      // One byte of room beyond the limit tells a stream that ends there from one that goes on.
      GrowOutput(stream, output, wanted < limit ? wanted : limit + 1);
    }
    status = inflate(&stream, Z_NO_FLUSH);
    if (stream.total_out > limit) {
      throw FormatError(fmt::format("compressed data holds more than {} bytes", limit));
    }
    // There is room for output at each call, so no progress means that the input ran out before
    // the stream's end.
    if (status == Z_BUF_ERROR) throw FormatError("compressed data is cut short");
    if (status != Z_OK && status != Z_STREAM_END) {
      throw FormatError(
          fmt::format("damaged compressed data: {}", stream.msg ? stream.msg : zError(status)));
    }
  }
  output.resize(stream.total_out);
  return output;
}

}  // namespace skiff
