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

// `size` bytes from `offset`, or fewer where the data ends.
Bytes ReadAt(zip_source_t* source, uint64_t offset, size_t size) {
  Bytes bytes(size, '\0');
  zip_int64_t count = -1;
  if (zip_source_seek(source, zip_int64_t(offset), SEEK_SET) == 0) {
    count = zip_source_read(source, bytes.data(), size);
  }
  bytes.resize(size_t(std::max<zip_int64_t>(count, 0)));
  return bytes;
}

constexpr BytesView kEndTag = "PK\5\6", kLocatorTag = "PK\6\7", kEnd64Tag = "PK\6\6";
constexpr size_t kEndSize = 22, kLongestComment = 0xFFFF, kLocatorSize = 20, kEnd64Size = 56;

// The entry count of the end record at `end` of `tail`, which begins at `start` in an archive, when
// the record's list and comment lie within the archive. A count too large for the record is in the
// archive's 64-bit end record, which the locator just before it points to.
std::optional<uint64_t> CountAt(zip_source_t* source, BytesView tail, uint64_t start, size_t end) {
  ByteReader record(tail.substr(end + kEndTag.size()));
  record.Take(6);  // the disk numbers and the count on this disk
  uint64_t count = record.Read<uint16_t>();
  uint64_t list_size = record.Read<uint32_t>();
  uint64_t list_offset = record.Read<uint32_t>();
  size_t comment = record.Read<uint16_t>();
  if (count == 0xFFFF && end >= kLocatorSize &&
      tail.substr(end - kLocatorSize).starts_with(kLocatorTag)) {
    ByteReader locator(tail.substr(end - kLocatorSize + 8));
    Bytes end64 = ReadAt(source, locator.Read<uint64_t>(), kEnd64Size);
    if (end64.size() == kEnd64Size && end64.starts_with(kEnd64Tag)) {
      ByteReader record64(end64);
      record64.Take(32);  // up to the count on this disk
      return record64.Read<uint64_t>();
    }
  }
  if (list_size + list_offset > start + end || comment > record.remaining()) return std::nullopt;
  return count;
}

// The largest entry count that an end record near the end of the archive may state, or nothing
// where there is none: opening the archive then says why. Any such record could be the one that the
// opening goes by.
std::optional<uint64_t> StatedCount(zip_source_t* source) {
  if (zip_source_open(source) != 0) return std::nullopt;
  std::optional<uint64_t> most;
  if (zip_source_seek(source, 0, SEEK_END) == 0) {
    uint64_t size = uint64_t(std::max<zip_int64_t>(zip_source_tell(source), 0));
    uint64_t start = size - std::min<uint64_t>(size, kEndSize + kLongestComment);
    Bytes tail = ReadAt(source, start, size - start);
    for (size_t end = tail.find(kEndTag); end != tail.npos && end + kEndSize <= tail.size();
         end = tail.find(kEndTag, end + 1)) {
      if (std::optional<uint64_t> count = CountAt(source, tail, start, end)) {
        most = std::max(most.value_or(0), *count);
      }
    }
  }
  zip_source_close(source);
  return most;
}

[[noreturn]] void FailForEntries(std::string_view subject, uint64_t most_entries) {
  Fail(subject, fmt::format("the archive holds more than {} entries", most_entries));
}

zip* OpenSource(zip_source_t* source, ZipError& error, std::string_view subject,
                uint64_t most_entries) {
  if (source && most_entries < UINT64_MAX) {
    if (std::optional<uint64_t> count = StatedCount(source); count && *count > most_entries) {
      zip_source_free(source);
      FailForEntries(subject, most_entries);
    }
  }
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    zip_source_free(source);
    Fail(subject, zip_error_strerror(&error));
  }
  // Whichever end record the opening went by.
  if (zip_int64_t count = zip_get_num_entries(archive, 0); uint64_t(count) > most_entries) {
    zip_discard(archive);
    FailForEntries(subject, most_entries);
  }
  return archive;
}

}  // namespace

ZipReader ZipReader::OpenFile(const std::string& path, const std::string& password,
                              uint64_t most_entries) {
  ZipError error;
  zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
  return ZipReader(OpenSource(source, error, path, most_entries), password);
}

ZipReader ZipReader::OpenBytes(BytesView bytes, const std::string& password,
                               uint64_t most_entries) {
  // libzip would take no bytes for an archive without entries.
  if (bytes.empty()) Fail("ZIP archive", "no data");
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  return ZipReader(OpenSource(source, error, "ZIP archive", most_entries), password);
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
