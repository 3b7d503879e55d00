// Whole zlib streams, and ZIP archives made of files and unpacked into files. Each call has state
// of its own, so any thread may make it.
#pragma once

#include <map>
#include <string>

#include "core/codecs/deflate.h"
#include "engine/base/bytes.h"

namespace skiff::ZipLibUtils {

// Empty input is logged and handed back.
Bytes Compress(BytesView input);
// Throws `FormatError` for a stream that is damaged, cut short or holds more than `limit` bytes.
Bytes Uncompress(BytesView input, size_t limit = kMaxInflatedSize);

// A failure is logged and gives false.
bool CompressFile(const std::string& source, const std::string& desc);
bool UnCompressFile(const std::string& source, const std::string& desc);

// The rest throw on failure. An entry is named after its file, without folders. `ZipFile` takes its
// error text from the built-in texts, and so is for the main thread only.
void ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel = 5);
// Takes the files directly in the folder.
void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile);
// Passes over the entries whose names lead outside the folder.
void UnZip(const std::string& zipedFile, const std::string& strDirectory,
           const std::string& password, bool overWrite);
// Each file's bytes under `strDirectory` + its name without folders; the first of a name wins.
std::map<std::string, Bytes> UnZipFromByte(BytesView zipByte, const std::string& strDirectory,
                                           const std::string& password);

}  // namespace skiff::ZipLibUtils
