#include "core/codecs/zip_reader.h"

#include <fmt/core.h>
#include <utf8.h>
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
                    kEntryTag = "PK\1\2", kLocalTag = "PK\3\4";
constexpr size_t kEndSize = 22, kLongestComment = 0xFFFF, kLocatorSize = 20, kEnd64Size = 56,
                 kEntrySize = 46, kLocalSize = 30;
// libzip reads this much of the end for its end records, and looks for them past the room for a
// locator when the archive is longer.
constexpr size_t kTailSize = kLocatorSize + kEndSize + kLongestComment + 1;

// What libzip holds while it opens an archive, in bytes, as measured on archives made for it.
constexpr uint64_t kSlotCost = 32;    // for each entry that it makes room for
constexpr uint64_t kEntryCost = 512;  // for each entry that it reads, beside its lengths below
// For each byte of a name that is not UTF-8, which it also keeps converted: up to 3 bytes from one.
// Any other name costs its length.
constexpr uint64_t kConvertedNameCost = 4;
// For each byte of the extra fields, which it holds one by one: 64 bytes for a field of 1 byte.
constexpr uint64_t kExtraCost = 13;
constexpr uint64_t kFieldHeaderSize = 4;
// A 16-bit count may have wrapped: libzip then makes room for this many entries more at a time.
constexpr uint64_t kSlotsGrownBy = 0x10000;
constexpr uint32_t kOffsetIn64BitField = 0xFFFFFFFF;

// The end of the archive, which libzip reads its end records from.
struct ArchiveEnd {
  // `size` bytes from `offset`, from the tail that is read already where it can be.
  Bytes At(uint64_t offset, size_t size) const {
    if (offset < start) return ReadAt(source, offset, size);
    return Bytes(tail.substr(std::min<uint64_t>(offset - start, tail.size()), size));
  }

  zip_source_t* source;
  uint64_t size;   // of the archive
  uint64_t start;  // of the tail
  Bytes tail;
};

// The list of entries that an end record states, as libzip takes it.
struct StatedList {
  uint64_t entries;  // that libzip makes room for before it reads any
  uint64_t offset;
  uint64_t size;
  uint64_t end;    // of the bytes that libzip may read the list from
  size_t comment;  // of the archive, which libzip holds
  bool is_64_bit;  // then libzip reads no more entries than it states
};

// The list stated by the end record at `end` of the tail, or none when libzip goes past the record
// before it reads a list or makes room for one. Behind a locator, libzip goes by the 64-bit end
// record alone. A list that begins in the tail is read from the tail alone.
std::optional<StatedList> ListStatedAt(const ArchiveEnd& archive, size_t end) {
  BytesView tail = archive.tail;
  StatedList list{};
  if (end >= kLocatorSize && tail.substr(end - kLocatorSize).starts_with(kLocatorTag)) {
    ByteReader locator(tail.substr(end - kLocatorSize + 4));
    // Read as two 16-bit disk numbers, of which all ones defer to the 64-bit record.
    uint16_t disks[2] = {locator.Read<uint16_t>(), locator.Read<uint16_t>()};
    Bytes end64 = archive.At(locator.Read<uint64_t>(), kEnd64Size);
    if (end64.size() < kEnd64Size || !end64.starts_with(kEnd64Tag)) return std::nullopt;
    ByteReader record64(BytesView(end64).substr(16));  // to the disk numbers
    for (uint16_t disk : disks) {
      uint32_t disk64 = record64.Read<uint32_t>();
      if ((disk == 0xFFFF ? disk64 : disk) != 0) return std::nullopt;
    }
    list.entries = record64.Read<uint64_t>();
    if (record64.Read<uint64_t>() != list.entries) return std::nullopt;
    list.size = record64.Read<uint64_t>();
    list.offset = record64.Read<uint64_t>();
    list.is_64_bit = true;
  } else {
    ByteReader record(tail.substr(end + kEndTag.size()));
    if (record.Read<uint32_t>() != 0) return std::nullopt;  // the disk numbers
    list.entries = record.Read<uint16_t>();
    if (record.Read<uint16_t>() != list.entries) return std::nullopt;
    list.size = record.Read<uint32_t>();
    list.offset = record.Read<uint32_t>();
  }
  ByteReader rest(tail.substr(end + kEndSize - 2));
  list.comment = rest.Read<uint16_t>();
  uint64_t at = archive.start + end;
  if (list.size > at || list.offset > at - list.size || list.comment > rest.remaining()) {
    return std::nullopt;
  }
  list.end = list.offset >= archive.start ? list.offset + list.size : archive.size;
  return list;
}

// An entry of a list, where it is, with the lengths of its name, extra field and comment.
struct ListedEntry {
  uint64_t at;
  BytesView header;
  uint16_t name, extra, comment;
};

// Goes through the entries of `list` the way libzip reads them, without holding them, for as long
// as `visit` takes them. Each entry is checked only for its tag and for its lengths staying within
// the list's bytes, so that every entry that libzip reads is visited. The size left may wrap when
// an entry reaches past the list, as in libzip, which then reads on until an entry fails. Gives the
// count of entries when the list is read to its end.
std::optional<uint64_t> WalkList(const ArchiveEnd& archive, const StatedList& list,
                                 std::string_view subject, const std::atomic<bool>* stop,
                                 const std::function<bool(const ListedEntry&)>& visit) {
  uint64_t left = list.size;
  uint64_t count = 0;
  for (uint64_t at = list.offset; left > 0; ++count) {
    if (stop && *stop) Fail(subject, "stopped");
    if (count >= list.entries && (list.is_64_bit || left < kEntrySize)) return std::nullopt;
    Bytes header = archive.At(at, kEntrySize);
    if (header.size() < kEntrySize || !header.starts_with(kEntryTag)) return std::nullopt;
    ByteReader lengths(BytesView(header).substr(28));
    ListedEntry entry{at, header, lengths.Read<uint16_t>(), lengths.Read<uint16_t>(),
                      lengths.Read<uint16_t>()};
    uint64_t length = kEntrySize + entry.name + entry.extra + entry.comment;
    if (length > list.end - at || !visit(entry)) return std::nullopt;
    at += length;
    left -= length;
  }
  return count;
}

// libzip reads the list of every end record near the end of the archive, so any could be the one.
// For each entry of the most that an archive may hold, the lists of all end records together may
// hold this many entries, and take this many bytes while libzip opens the archive, beside the
// bytes that any archive may take, which leave room for the longest comments.
constexpr uint64_t kListedPerAllowedEntry = 2;
constexpr uint64_t kBytesPerAllowedEntry = 4096;
constexpr uint64_t kBytesForAnyArchive = 1024 * 1024;

// What libzip may spend on the lists of an archive, which is refused once that is overspent.
class Allowance {
 public:
  Allowance(std::string_view subject, uint64_t most)
      : subject_(subject),
        most_(most),
        listed_(Times(most, kListedPerAllowedEntry)),
        bytes_(Plus(Times(most, kBytesPerAllowedEntry), kBytesForAnyArchive)),
        listed_left_(listed_),
        bytes_left_(bytes_) {}

  // For the entry numbered `count` of its list.
  void TakeEntry(uint64_t count) {
    if (count > most_) Fail(subject_, fmt::format("the archive holds more than {} entries", most_));
    if (listed_left_ == 0) {
      Fail(subject_, fmt::format("its end records list more than {} entries in all", listed_));
    }
    --listed_left_;
  }

  void TakeBytes(uint64_t bytes, uint64_t times = 1) {
    if (times != 0 && bytes > bytes_left_ / times) {
      Fail(subject_, fmt::format("opening its lists of entries takes more than {} bytes", bytes_));
    }
    bytes_left_ -= bytes * times;
  }

 private:
  static uint64_t Times(uint64_t most, uint64_t factor) {
    return most > UINT64_MAX / factor ? UINT64_MAX : most * factor;
  }
  static uint64_t Plus(uint64_t bytes, uint64_t more) {
    return bytes > UINT64_MAX - more ? UINT64_MAX : bytes + more;
  }

  std::string_view subject_;
  uint64_t most_, listed_, bytes_, listed_left_, bytes_left_;
};

// What libzip holds for the entry's name, which is read only once it has passed the rest.
uint64_t NameCost(const ArchiveEnd& archive, const ListedEntry& entry) {
  Bytes name = archive.At(entry.at + kEntrySize, entry.name);
  return utf8::is_valid(name.begin(), name.end()) ? entry.name : kConvertedNameCost * entry.name;
}

// Takes into account what libzip holds for `list`: room for the entries that it states, then every
// entry that it reads, also where the room has to grow. Gives whether the list is read through.
bool TakeList(const ArchiveEnd& archive, const StatedList& list, std::string_view subject,
              const std::atomic<bool>* stop, Allowance& allowance) {
  allowance.TakeBytes(kSlotCost, list.entries);
  allowance.TakeBytes(list.comment);
  uint64_t count = 0, slots = list.entries;
  auto read = WalkList(archive, list, subject, stop, [&](const ListedEntry& entry) {
    if (count == slots) {
      slots += kSlotsGrownBy;
      allowance.TakeBytes(kSlotCost, kSlotsGrownBy);
    }
    allowance.TakeEntry(++count);
    allowance.TakeBytes(kEntryCost + kExtraCost * entry.extra + entry.comment);
    allowance.TakeBytes(NameCost(archive, entry));
    return true;
  });
  return read == slots;
}

// What libzip reads and holds when it checks each entry of `list` against its local header: each
// header takes as long to read as an entry, and libzip keeps the local extra fields too, comparing
// each with every field that the entry holds already.
uint64_t LocalHeadersCost(const ArchiveEnd& archive, const StatedList& list,
                          std::string_view subject, const std::atomic<bool>* stop) {
  uint64_t cost = 0;
  WalkList(archive, list, subject, stop, [&](const ListedEntry& entry) {
    cost += kEntryCost;
    uint64_t name = 0xFFFF, extra = 0xFFFF;  // where a 64-bit field says where it is
    if (uint32_t offset = ByteReader(entry.header.substr(42)).Read<uint32_t>();
        offset != kOffsetIn64BitField) {
      Bytes local = archive.At(offset, kLocalSize);
      if (local.size() < kLocalSize || !local.starts_with(kLocalTag)) return false;
      ByteReader lengths(BytesView(local).substr(26));
      name = lengths.Read<uint16_t>();
      extra = lengths.Read<uint16_t>();
    }
    uint64_t fields = extra / kFieldHeaderSize, held = entry.extra / kFieldHeaderSize;
    cost += kLocalSize + name + kExtraCost * extra + fields * (held + fields);
    return true;
  });
  return cost;
}

// Refuses an archive for which libzip would hold more than `most` entries while it opens it, or
// spend more than their allowance on the lists of all end records that it reads.
void CheckEntries(zip_source_t* source, std::string_view subject, uint64_t most,
                  const std::atomic<bool>* stop) {
  if (zip_source_open(source) != 0) return;  // opening the archive then says why
  std::unique_ptr<zip_source_t, int (*)(zip_source_t*)> opened(source, &zip_source_close);
  if (zip_source_seek(source, 0, SEEK_END) != 0) return;
  ArchiveEnd archive{source, uint64_t(std::max<zip_int64_t>(zip_source_tell(source), 0))};
  archive.start = archive.size - std::min<uint64_t>(archive.size, kTailSize);
  archive.tail = ReadAt(source, archive.start, archive.size - archive.start);
  size_t from = archive.tail.size() == kTailSize ? kLocatorSize : 0;
  Allowance allowance(subject, most);
  std::vector<StatedList> read_through;
  for (size_t end = archive.tail.find(kEndTag, from);
       end != Bytes::npos && end + kEndSize <= archive.tail.size();
       end = archive.tail.find(kEndTag, end + 1)) {
    std::optional<StatedList> list = ListStatedAt(archive, end);
    if (list && TakeList(archive, *list, subject, stop, allowance)) read_through.push_back(*list);
  }
  // Once a second list is read through, libzip checks each list that follows against the local
  // headers, and the first too for as long as none has passed.
  if (read_through.size() < 2) return;
  uint64_t first = LocalHeadersCost(archive, read_through[0], subject, stop);
  for (size_t index = 1; index < read_through.size(); ++index) {
    allowance.TakeBytes(first);
    allowance.TakeBytes(LocalHeadersCost(archive, read_through[index], subject, stop));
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
