#include "core/codecs/zip_reader.h"

#include <fmt/core.h>
#include <zip.h>

namespace skiff {
namespace {

constexpr size_t kPieceSize = 64 * 1024;
// Names are UTF-8 whether or not the archive says so.
constexpr zip_flags_t kNamesAsStored = ZIP_FL_ENC_RAW;

[[noreturn]] void Fail(std::string_view subject, std::string_view reason) {
  throw FormatError(fmt::format("{}: {}", subject, reason));
}

struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ~ZipError() { zip_error_fini(this); }
};

zip* OpenSource(zip_source_t* source, ZipError& error, std::string_view subject) {
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    zip_source_free(source);
    Fail(subject, zip_error_strerror(&error));
  }
  return archive;
}

}  // namespace

ZipReader ZipReader::OpenFile(const std::string& path, const std::string& password) {
  ZipError error;
  zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
  return ZipReader(OpenSource(source, error, path), password);
}

ZipReader ZipReader::OpenBytes(BytesView bytes, const std::string& password) {
  // libzip would take no bytes for an archive without entries.
  if (bytes.empty()) Fail("ZIP archive", "no data");
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  return ZipReader(OpenSource(source, error, "ZIP archive"), password);
}

ZipReader::ZipReader(zip* archive, const std::string& password) : archive_(archive, &zip_discard) {
  if (!password.empty()) zip_set_default_password(archive, password.c_str());
}

size_t ZipReader::count() const { return size_t(zip_get_num_entries(archive_.get(), 0)); }

ZipReader::Entry ZipReader::At(size_t index) const {
  zip_stat_t facts;
  if (zip_stat_index(archive_.get(), index, kNamesAsStored, &facts) != 0) {
    Fail("ZIP archive", zip_strerror(archive_.get()));
  }
  return {index, facts.name, facts.size};
}

std::optional<ZipReader::Entry> ZipReader::Find(const std::string& name) const {
  zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), kNamesAsStored);
  if (index < 0) return std::nullopt;
  return At(size_t(index));
}

Bytes ZipReader::Read(const Entry& entry, size_t limit) {
  if (entry.size > limit) Fail(entry.name, fmt::format("holds more than {} bytes", limit));
  Bytes bytes;
  Stream(entry, [&](BytesView piece) { bytes += piece; });
  return bytes;
}

std::string ZipReader::Extract(const Entry& entry, const std::string& folder,
                               Durability durability) {
  if (entry.name.empty() || !StaysInside(entry.name)) {
    Fail(entry.name, "the entry lies outside the target folder");
  }
  std::string path = folder + (folder.empty() || folder.ends_with('/') ? "" : "/") + entry.name;
  FileReplacement file(path);
  Stream(entry, [&](BytesView piece) { file.Append(piece); });
  file.Commit(durability);
  return path;
}

void ZipReader::Stream(const Entry& entry, const std::function<void(BytesView)>& take) {
  // libzip 1.7 refuses such an entry too, but loses memory when it does.
  zip_stat_t facts;
  if (zip_stat_index(archive_.get(), entry.index, kNamesAsStored, &facts) == 0 &&
      !zip_encryption_method_supported(facts.encryption_method, /*encode=*/0)) {
    Fail(entry.name, "Encryption method not supported");
  }
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), entry.index, 0), &zip_fclose);
  if (!file) Fail(entry.name, zip_strerror(archive_.get()));

  char piece[kPieceSize];
  uint64_t total = 0;
  while (zip_int64_t count = zip_fread(file.get(), piece, sizeof piece)) {
    if (count < 0) Fail(entry.name, zip_file_strerror(file.get()));
    if (stop_ && *stop_) Fail(entry.name, "stopped");
    total += uint64_t(count);
    if (total > entry.size) Fail(entry.name, "longer than the archive says");
    take({piece, size_t(count)});
  }
  if (total < entry.size) Fail(entry.name, "shorter than the archive says");
}

}  // namespace skiff
