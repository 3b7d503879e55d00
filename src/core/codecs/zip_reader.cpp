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

constexpr BytesView kEndTag = "PK\5\6", kLocatorTag = "PK\6\7", kEnd64Tag = "PK\6\6",
                    kEntryTag = "PK\1\2";
constexpr size_t kEndSize = 22, kLongestComment = 0xFFFF, kLocatorSize = 20, kEnd64Size = 56,
                 kEntrySize = 46;
// libzip looks for end records in this much of the end, which leaves room for a locator.
constexpr size_t kTailSize = kLocatorSize + kEndSize + kLongestComment;

// Counts entries the way libzip reads a list, up to one more than `most`, without holding them.
// Each entry is checked only for its tag and for its lengths staying within `end`, so the count
// is never below libzip's. The size left may wrap when an entry reaches past the list, as in
// libzip, which then reads on until an entry fails.
class ListWalk {
 public:
  ListWalk(zip_source_t* source, BytesView tail, uint64_t start, std::string_view subject,
           const std::atomic<bool>* stop)
      : source_(source), tail_(tail), start_(start), subject_(subject), stop_(stop) {}

  uint64_t Count(uint64_t offset, uint64_t size, uint64_t end, uint64_t most) const {
    uint64_t count = 0;
    for (uint64_t at = offset, left = size; left > 0 && count <= most; ++count) {
      if (stop_ && *stop_) Fail(subject_, "stopped");
      Bytes header = HeaderAt(at);
      if (header.size() < kEntrySize || !header.starts_with(kEntryTag)) break;
      ByteReader lengths(BytesView(header).substr(28));  // of its name, extra field and comment
      uint64_t length = kEntrySize;
      for (int field = 0; field < 3; ++field) length += lengths.Read<uint16_t>();
      if (length > end - at) break;
      at += length;
      left -= length;
    }
    return count;
  }

 private:
  // From the tail that is read already where it can be.
  Bytes HeaderAt(uint64_t at) const {
    if (at < start_) return ReadAt(source_, at, kEntrySize);
    return Bytes(tail_.substr(std::min<uint64_t>(at - start_, tail_.size()), kEntrySize));
  }

  zip_source_t* source_;
  BytesView tail_;
  uint64_t start_;
  std::string_view subject_;
  const std::atomic<bool>* stop_;
};

// The most entries that libzip may hold for the end record at `end` of `tail`, which begins at
// `start` in an archive of `size` bytes. Behind a locator, libzip goes by the 64-bit end record
// alone and makes room for all the entries that it states at once. Otherwise it reads the list
// for as long as bytes of it remain, whatever the 16-bit count says, since that count may have
// wrapped; a list that begins in the tail is read from the tail alone.
uint64_t HeldFor(const ListWalk& walk, zip_source_t* source, BytesView tail, uint64_t start,
                 size_t end, uint64_t size, uint64_t most) {
  if (end >= kLocatorSize && tail.substr(end - kLocatorSize).starts_with(kLocatorTag)) {
    ByteReader locator(tail.substr(end - kLocatorSize + 8));
    Bytes end64 = ReadAt(source, locator.Read<uint64_t>(), kEnd64Size);
    if (end64.size() < kEnd64Size || !end64.starts_with(kEnd64Tag)) return 0;
    ByteReader record64(
        BytesView(end64).substr(32));  // to the total count, past the one on this disk
    return record64.Read<uint64_t>();
  }
  ByteReader record(tail.substr(end + kEndTag.size()));
  record.Take(8);  // the disk numbers and the counts
  uint64_t list_size = record.Read<uint32_t>();
  uint64_t list_offset = record.Read<uint32_t>();
  size_t comment = record.Read<uint16_t>();
  if (list_size + list_offset > start + end || comment > record.remaining()) return 0;
  return walk.Count(list_offset, list_size, list_offset >= start ? list_offset + list_size : size,
                    most);
}

[[noreturn]] void FailForEntries(std::string_view subject, uint64_t most_entries) {
  Fail(subject, fmt::format("the archive holds more than {} entries", most_entries));
}

// libzip reads the list of every end record near the end of the archive, so any could be the one,
// and checks each list that reads cleanly against the entries' own headers. However many end
// records an archive repeats, their lists hold no more than this many times the most entries.
constexpr uint64_t kListsOfTheMost = 2;

// Refuses an archive for which libzip would hold more than `most` entries while it opens it, or
// read more than `kListsOfTheMost` times that many in all.
void CheckEntries(zip_source_t* source, std::string_view subject, uint64_t most,
                  const std::atomic<bool>* stop) {
  if (zip_source_open(source) != 0) return;  // opening the archive then says why
  std::unique_ptr<zip_source_t, int (*)(zip_source_t*)> opened(source, &zip_source_close);
  if (zip_source_seek(source, 0, SEEK_END) != 0) return;
  uint64_t size = uint64_t(std::max<zip_int64_t>(zip_source_tell(source), 0));
  uint64_t start = size - std::min<uint64_t>(size, kTailSize);
  Bytes tail = ReadAt(source, start, size - start);
  ListWalk walk(source, tail, start, subject, stop);
  const uint64_t in_all = most > UINT64_MAX / kListsOfTheMost ? UINT64_MAX : most * kListsOfTheMost;
  uint64_t left = in_all;
  for (size_t end = tail.find(kEndTag); end != tail.npos && end + kEndSize <= tail.size();
       end = tail.find(kEndTag, end + 1)) {
    uint64_t held = HeldFor(walk, source, tail, start, end, size, std::min(most, left));
    if (held > most) FailForEntries(subject, most);
    if (held > left) {
      Fail(subject, fmt::format("its end records list more than {} entries in all", in_all));
    }
    left -= held;
  }
}

zip* OpenSource(zip_source_t* source, ZipError& error, std::string_view subject,
                uint64_t most_entries, const std::atomic<bool>* stop) {
  std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> owned(source, &zip_source_free);
  if (!source) Fail(subject, zip_error_strerror(&error));
  if (most_entries < UINT64_MAX) CheckEntries(source, subject, most_entries, stop);
  zip* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) Fail(subject, zip_error_strerror(&error));
  owned.release();  // to the archive
  return archive;
}

}  // namespace

ZipReader ZipReader::OpenFile(const std::string& path, const std::string& password,
                              uint64_t most_entries, const std::atomic<bool>* stop) {
  ZipError error;
  zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
  return ZipReader(OpenSource(source, error, path, most_entries, stop), password, stop);
}

ZipReader ZipReader::OpenBytes(BytesView bytes, const std::string& password, uint64_t most_entries,
                               const std::atomic<bool>* stop) {
  // libzip would take no bytes for an archive without entries.
  if (bytes.empty()) Fail("ZIP archive", "no data");
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  return ZipReader(OpenSource(source, error, "ZIP archive", most_entries, stop), password, stop);
}

ZipReader::ZipReader(zip* archive, const std::string& password, const std::atomic<bool>* stop)
    : archive_(archive, &zip_discard), stop_(stop) {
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
