/*
 * Packs and unpacks zlib streams and ZIP archives, in memory or between files. The stream
 * functions add a check for empty input to the codec, and the file versions turn exceptions into
 * false. Archives are written by `WriteArchive` through libzip and read entry by entry through
 * `ZipReader`.
 */
#include "core/codecs/zip_lib_utils.h"

#include <zip.h>

#include <system_error>

#include "core/codecs/zip_reader.h"
#include "core/files/file_helper.h"
#include "core/files/io_helper.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/base/open_file.h"
#include "engine/game_time.h"
#include "engine/host/host.h"

namespace skiff::ZipLibUtils {
namespace {

constexpr int kBestLevel = 9;
constexpr int kUsualLevel = 6;
constexpr int kTextMissingFileStart = 35;
constexpr int kTextMissingFileEnd = 36;

// Either slash ends a folder's name, as archives come from any system.
std::string LastStep(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// Reads, converts and writes in that order, so damaged input throws before the destination is
// touched.
bool ConvertFile(const std::string& source, const std::string& destination,
                 Bytes (*convert)(BytesView)) {
  try {
    FileHelper::WriteAllBytes(destination, convert(ReadFile(source)));
    return true;
  } catch (const std::exception& failure) {
    GameDebug::LogException(failure);
    return false;
  }
}

void WriteArchive(const std::string& path, const std::vector<std::string>& files, int level) {
  if (level < 0 || level > kBestLevel) throw std::invalid_argument("no such compression level");
  if (files.empty()) {
    // libzip writes no file for an archive without entries, which is this one record.
    return FileHelper::WriteAllBytes(path, "PK\x05\x06" + Bytes(18, '\0'));
  }

  MakeParentFolder(path);
  // The deleter discards, so a failure on the way drops the unfinished archive and leaves an older
  // file at `path` as it was.
  std::unique_ptr<zip, void (*)(zip*)> archive(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
  if (!archive) throw std::runtime_error("cannot create " + path);
  auto check = [&](bool succeeded) {
    if (!succeeded) throw std::runtime_error(path + ": " + zip_strerror(archive.get()));
  };

  for (const std::string& file : files) {
    // A length of -1 means up to the end of the file. libzip reads the content only on closing, so
    // the file must stay in place until then.
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
    check(source);
    // With flags of 0 no entry is replaced, so two files that share a last name make this fail.
    zip_int64_t index = zip_file_add(archive.get(), LastStep(file).c_str(), source, 0);
    // A successful add hands the source to the archive; after a failed one it is still ours to
    // free.
    if (index < 0) zip_source_free(source);
    check(index >= 0);
    zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    check(zip_set_file_compression(archive.get(), index, method, level) == 0);
    check(zip_file_set_mtime(archive.get(), index, time_t(Time::Unix()), 0) == 0);
  }
  // Closing writes a temporary file, renames it, and frees the archive.
  check(zip_close(archive.get()) == 0);
  // Only a successful close frees the archive, so the pointer is let go after the check. Letting
  // go earlier would leak it on failure, and never doing so would free it twice.
  archive.release();
  Host::Current().exclude_from_backup(path);
}

}  // namespace

Bytes Compress(BytesView input) {
  if (!input.empty()) return Deflate(input, DeflateWrapper::Zlib, kBestLevel);
  GameDebug::LogError("Compress error inputBytes Len = 0");
  return {};
}

Bytes Uncompress(BytesView input, size_t limit) {
  if (!input.empty()) return Inflate(input, DeflateWrapper::Zlib, limit);
  GameDebug::LogError("Uncompress error inputBytes Len = 0");
  return {};
}

bool CompressFile(const std::string& source, const std::string& desc) {
  return ConvertFile(source, desc, Compress);
}

bool UnCompressFile(const std::string& source, const std::string& desc) {
  // A function pointer cannot carry the default `limit`, so the lambda supplies it.
  return ConvertFile(source, desc, [](BytesView input) { return Uncompress(input); });
}

void ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel) {
  if (!FileHelper::IsExist(fileToZip)) {
    throw std::system_error(
        std::make_error_code(std::errc::no_such_file_or_directory),
        LocalText(kTextMissingFileStart) + fileToZip + LocalText(kTextMissingFileEnd));
  }
  WriteArchive(zipedFile, {fileToZip}, compressionLevel);
}

void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile) {
  auto files = IOHelper::GetFiles(strDirectory);
  if (!files) throw std::runtime_error("cannot list the folder " + strDirectory);
  WriteArchive(zipedFile, *files, kUsualLevel);
}

void UnZip(const std::string& zipedFile, const std::string& strDirectory,
           const std::string& password, bool overWrite) {
  // With an empty folder name, the paths below would begin at the root of the file system.
  if (strDirectory.empty()) return;
  ZipReader archive = ZipReader::OpenFile(zipedFile, password);
  for (size_t i = 0; i < archive.count(); ++i) {
    ZipReader::Entry entry = archive.At(i);
    // Tested before the path is built, so that a name which leads outside neither makes a folder
    // nor looks up a file there.
    if (!StaysInside(entry.name)) continue;
    std::string path = strDirectory + "/" + entry.name;
    if (entry.is_folder()) {
      FileHelper::CreateDirectory(path);
    } else if (overWrite || !FileHelper::IsExist(path)) {
      Host::Current().exclude_from_backup(archive.Extract(entry, strDirectory));
    }
  }
}

std::map<std::string, Bytes> UnZipFromByte(BytesView zipByte, const std::string& strDirectory,
                                           const std::string& password) {
  ZipReader archive = ZipReader::OpenBytes(zipByte, password);
  std::map<std::string, Bytes> files;
  // One allowance serves the whole archive: after files of 100 and 56 MiB, the next may take 100
  // of the 256 MiB.
  size_t room = kMaxInflatedSize;
  for (size_t i = 0; i < archive.count(); ++i) {
    ZipReader::Entry entry = archive.At(i);
    std::string name = LastStep(entry.name);
    // A folder's name ends in a slash and so leaves an empty last step: "a/" gives "" and
    // "a/b.txt" gives "b.txt". The key is joined without a slash, so `strDirectory` must end in
    // one if the key is to be a path. Entries passed over here use up no room.
    if (name.empty() || files.contains(strDirectory + name)) continue;
    files[strDirectory + name] = archive.Read(entry, room);
    room -= entry.size;
  }
  return files;
}

}  // namespace skiff::ZipLibUtils
