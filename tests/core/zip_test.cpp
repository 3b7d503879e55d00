#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "core/codecs/base64.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/codecs/zip_reader.h"
#include "core/files/io_helper.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Records of an archive written by hand, to state what no writer would. Entries have no data, which
// opening does not read.
Bytes EntryRecord(std::string_view name, BytesView extra = "", BytesView comment = "",
                  uint32_t local_offset = 0) {
  ByteWriter out;
  out.Append("PK\1\2");
  for (uint16_t field : {20, 20, 0, 0, 0, 0}) out.Write<uint16_t>(field);  // to the date
  for (int field = 0; field < 3; ++field) out.Write<uint32_t>(0);          // the checksum and sizes
  for (size_t length : {name.size(), extra.size(), comment.size()}) {
    out.Write<uint16_t>(uint16_t(length));
  }
  for (int field = 0; field < 2; ++field) out.Write<uint16_t>(0);  // to the internal attributes
  out.Write<uint32_t>(0);                                          // the external attributes
  out.Write<uint32_t>(local_offset);
  for (BytesView part : {name, extra, comment}) out.Append(part);
  return out.bytes();
}

Bytes LocalRecord(std::string_view name, BytesView extra) {
  ByteWriter out;
  out.Append("PK\3\4");
  for (uint16_t field : {20, 0, 0, 0, 0}) out.Write<uint16_t>(field);  // to the date
  for (int field = 0; field < 3; ++field) out.Write<uint32_t>(0);      // the checksum and sizes
  out.Write<uint16_t>(uint16_t(name.size()));
  out.Write<uint16_t>(uint16_t(extra.size()));
  out.Append(name);
  out.Append(extra);
  return out.bytes();
}

// `count` extra fields of `size` bytes each, numbered from `first`.
Bytes ExtraFields(int count, uint16_t size, uint16_t first = 0xCAFE) {
  ByteWriter out;
  for (int index = 0; index < count; ++index) {
    out.Write<uint16_t>(uint16_t(first + index));
    out.Write<uint16_t>(size);
    out.Append(Bytes(size, 'x'));
  }
  return out.bytes();
}

Bytes EntryRecords(int count) {
  Bytes records;
  for (int index = 0; index < count; ++index) records += EntryRecord(fmt::format("{:05}", index));
  return records;
}

Bytes EndRecord(uint16_t count, size_t list_size, size_t list_offset, BytesView comment = "",
                std::array<uint16_t, 4> disks_and_counts = {}) {
  ByteWriter out;
  out.Append("PK\5\6");
  if (disks_and_counts == std::array<uint16_t, 4>{}) disks_and_counts = {0, 0, count, count};
  for (uint16_t field : disks_and_counts) out.Write<uint16_t>(field);
  out.Write<uint32_t>(uint32_t(list_size));
  out.Write<uint32_t>(uint32_t(list_offset));
  out.Write<uint16_t>(uint16_t(comment.size()));
  out.Append(comment);
  return out.bytes();
}

// The 64-bit end record at `offset`, and the locator that points to it.
struct Disks {
  uint32_t located = 0, disk = 0, list_disk = 0;  // in the locator and in the 64-bit end record
  uint64_t on_this_disk = UINT64_MAX;             // entries, when not the count
};

Bytes End64Records(uint64_t count, size_t list_size, size_t list_offset, size_t offset,
                   Disks disks = {}) {
  ByteWriter out;
  out.Append("PK\6\6");
  out.Write<uint64_t>(44);  // the size of the rest
  out.Write<uint16_t>(45);
  out.Write<uint16_t>(45);
  out.Write<uint32_t>(disks.disk);
  out.Write<uint32_t>(disks.list_disk);
  uint64_t here = disks.on_this_disk == UINT64_MAX ? count : disks.on_this_disk;
  for (uint64_t field : {here, count, uint64_t(list_size), uint64_t(list_offset)}) {
    out.Write<uint64_t>(field);
  }
  out.Append("PK\6\7");
  out.Write<uint32_t>(disks.located);
  out.Write<uint64_t>(offset);
  out.Write<uint32_t>(1);
  return out.bytes();
}

class ZipTest : public EngineTest {
 protected:
  // An archive by Python, in which each file holds its own name.
  std::string ArchiveOf(std::vector<std::string> names) {
    names.insert(names.begin(), {"python3", "-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
  for name in sys.argv[2:]: archive.writestr(name, "" if name.endswith("/") else name))",
                                 archive});
    OutputOf(names);
    return archive;
  }

  std::string ListedByPython() {
    return OutputOf({"python3", "-c", R"(
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
for name in archive.namelist(): sys.stdout.buffer.write(name.encode() + b"=" + archive.read(name) + b" "))",
                     archive});
  }

  std::string archive = data / "archive.zip";
};

TEST_F(ZipTest, UnzipsOnlyInsideItsFolder) {
  ArchiveOf({"empty/", "sub/图.txt", "kept", "../escaped", "a/../../escaped", data / "escaped"});
  data.Write("out/kept", "older");
  ZipLibUtils::UnZip(archive, data / "out", "", false);
  EXPECT_EQ(ReadFile(data / "out/sub/图.txt"), "sub/图.txt");
  EXPECT_EQ(ReadFile(data / "out/kept"), "older");
  EXPECT_TRUE(IOHelper::Exists(data / "out/empty"));

  ZipLibUtils::UnZip(archive, data / "out", "", true);
  EXPECT_EQ(ReadFile(data / "out/kept"), "kept");

  ZipReader reader = ZipReader::OpenFile(archive);
  EXPECT_THROW(reader.Extract(*reader.Find("../escaped"), data / "out"), FormatError);
  EXPECT_FALSE(IOHelper::Exists(data / "escaped"));
}

TEST_F(ZipTest, UnzipsIntoMemoryByFileName) {
  Bytes bytes = ReadFile(ArchiveOf({"one/", "one/a", "two/a", "b"}));
  EXPECT_THAT(ZipLibUtils::UnZipFromByte(bytes, "at/", ""),
              ElementsAre(Pair("at/a", "one/a"), Pair("at/b", "b")));
}

TEST_F(ZipTest, APasswordOpensEncryptedEntries) {
  // Made with `zip -P sesame`: the file "secret" holds "treasure".
  Bytes bytes = DecodeBase64(
      "UEsDBAoACQAAAFiHml1/asXBFAAAAAgAAAAGAAAAc2VjcmV0KXRwfDI5REH/fqF+JAUO64304L9QSwcIf2rFwRQA"
      "AAAIAAAAUEsBAh4DCgAJAAAAWIeaXX9qxcEUAAAACAAAAAYAAAAAAAAAAQAAAKSBAAAAAHNlY3JldFBLBQYAAAAA"
      "AQABADQAAABIAAAAAAA=");
  EXPECT_THAT(ZipLibUtils::UnZipFromByte(bytes, "", "sesame"),
              ElementsAre(Pair("secret", "treasure")));
  EXPECT_THROW(ZipLibUtils::UnZipFromByte(bytes, "", "wrong"), FormatError);
  EXPECT_THROW(ZipLibUtils::UnZipFromByte(bytes, "", ""), FormatError);
}

TEST_F(ZipTest, ADamagedArchiveNeverGivesWrongBytesOrAFile) {
  const std::string name = "entry";
  const Bytes sound = ReadFile(ArchiveOf({name}));
  EXPECT_THROW(ZipReader::OpenBytes(""), FormatError);
  EXPECT_THROW(ZipReader::OpenFile(data / "missing"), FormatError);
  ZipReader whole = ZipReader::OpenBytes(sound);
  EXPECT_THROW(whole.Read(whole.At(0), name.size() - 1), FormatError);

  int refused = 0;
  for (size_t at = 0; at < sound.size(); ++at) {
    Bytes damaged = sound;
    damaged[at] ^= 0x55;
    try {
      ZipReader reader = ZipReader::OpenBytes(damaged);
      if (auto entry = reader.Find(name)) {
        EXPECT_EQ(ReadFile(reader.Extract(*entry, data.path(), Durability::AtNextFlush)), name)
            << at;
        IOHelper::Delete(data / name);
      }
    } catch (const FormatError&) {
      ++refused;
      EXPECT_FALSE(IOHelper::Exists(data / name)) << at;
    }
  }
  EXPECT_GT(refused, 20);
}

// How many entries libzip finds when it opens an archive, or why it would not open it.
std::string Opened(BytesView archive, uint64_t most_entries = UINT64_MAX,
                   const std::atomic<bool>* stop = nullptr) {
  try {
    return std::to_string(ZipReader::OpenBytes(archive, {}, most_entries, stop).count());
  } catch (const FormatError& error) {
    return error.what();
  }
}

// Opening reads every list that an end record near the end may state, which may hold more
// entries than its counts say. Refusing such an archive after that has already cost its memory.
TEST_F(ZipTest, AnArchiveOfTooManyEntriesIsRefusedBeforeItsListIsRead) {
  const Bytes four = EntryRecords(4), five = EntryRecords(5);
  const size_t one = EntryRecord("00000").size();
  const Bytes last = EntryRecord("0" + EndRecord(4, 5 * one, 0));
  const std::string kRefused = "ZIP archive: the archive holds more than 3 entries";
  // libzip makes room for 65,536 entries more where a 16-bit count may have wrapped.
  const std::string kGrown =
      "ZIP archive: opening its lists of entries takes more than 1060864 bytes";
  struct Case {
    std::string name;
    Bytes archive;
    std::string alone, within_three;  // what it opens to with no limit, and with 3 entries at most
  };
  const Case kCases[] = {
      {"a 16-bit count below what the list holds", five + EndRecord(1, five.size(), 0),
       "ZIP archive: Zip archive inconsistent", kGrown},
      {"a 64-bit count below what its list holds",
       five + End64Records(3, five.size(), 0, five.size()) + EndRecord(0xFFFF, 0, 0),
       "ZIP archive: Zip archive inconsistent", "ZIP archive: Zip archive inconsistent"},
      {"a 64-bit end record behind a 16-bit count",
       five + End64Records(5, five.size(), 0, five.size()) + EndRecord(1, one, 0), "5", kRefused},
      // The list begins before the tail, so that it is read from the archive past its own size.
      {"an entry beyond the list", five + EndRecord(0, one + 50, 0, Bytes(0xFFFF, '\0')),
       "ZIP archive: Not a zip archive", kGrown},
      // The records in the comments are not the ones that open the archive.
      {"an end record whose list ends inside an entry",
       four + EndRecord(2, 2 * one, 2 * one, EndRecord(2, 2 * one + 10, 0)), "2", "2"},
      {"an end record whose comment runs past the end",
       four + EndRecord(2, 2 * one, 2 * one,
                        EndRecord(4, 4 * one, 0).replace(20, 2, BytesView("d\0", 2))),
       "2", "2"},
      {"an end record inside an entry, for the list around it",
       EntryRecords(3) + last + EndRecord(1, last.size(), 3 * one), "1", "1"},
      {"an end record for a list cut short by the end",
       four + EndRecord(2, 2 * one, 2 * one,
                        EntryRecord("").substr(0, 10) + EndRecord(1, 10, 4 * one + 22)),
       "2", "2"},
      {"a locator in a comment that points to no 64-bit record",
       four + EndRecord(2, 2 * one, 2 * one,
                        End64Records(0, 0, 0, 14).substr(56) + EndRecord(0, 0, 0)),
       "2", "2"},
      {"a locator in a comment that points to a 64-bit record cut short by the end",
       four + EndRecord(
                  2, 2 * one, 2 * one,
                  "PK\6\6" + End64Records(0, 0, 0, 4 * one + 22).substr(56) + EndRecord(9, 9, 9)),
       "2", "2"},
      {"a list that more entries follow", five + EndRecord(2, 2 * one, 0, Bytes(0xFFFF, '\0')), "2",
       "2"},
      // libzip then tries each against the local records, which these entries lack.
      {"an end record for too many between two others",
       four + EndRecord(2, 2 * one, 2 * one, EndRecord(4, 4 * one, 0) + EndRecord(0, 0, 0)), "0",
       kRefused},
      {"a list of zeros", Bytes(4 * 46, '\0') + EndRecord(0, 4 * 46, 0),
       "ZIP archive: Zip archive inconsistent", "ZIP archive: Zip archive inconsistent"},
      {"no entries", EndRecord(0, 0, 0), "0", "0"},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(Opened(test.archive), test.alone) << test.name;
    EXPECT_EQ(Opened(test.archive, 3), test.within_three) << test.name;
  }

  // A 16-bit count may have wrapped, and libzip reads on for as long as the list lasts.
  Bytes wrapped = EntryRecords(0x10001);
  wrapped += EndRecord(1, wrapped.size(), 0);
  EXPECT_EQ(Opened(wrapped), "65537");
  EXPECT_EQ(Opened(wrapped, 65536), "ZIP archive: the archive holds more than 65536 entries");
}

// An archive that libzip opens within the limit is not refused for an end record that it does not
// go by, nor for one that states its count in its 64-bit record alone.
TEST_F(ZipTest, AnArchiveWithinItsMostEntriesOpensWhateverItHolds) {
  Bytes two = ReadFile(ArchiveOf({"a", "b"}));
  size_t end = two.rfind("PK\5\6");
  ByteReader list(BytesView(two).substr(end + 12));
  auto size = list.Read<uint32_t>(), offset = list.Read<uint32_t>();
  Bytes commented = two.substr(0, end) + EndRecord(2, size, offset, EndRecord(5000, size, offset));
  EXPECT_EQ(Opened(commented, 1000), "2");

  OutputOf({"python3", "-c", R"(
import io, sys, zipfile
inner = io.BytesIO()
with zipfile.ZipFile(inner, "w") as archive:
  for index in range(1001): archive.writestr(str(index), "")
with zipfile.ZipFile(sys.argv[1], "w") as archive:
  archive.writestr("first", "1")
  archive.writestr("inner.zip", inner.getvalue()))",
            archive});
  EXPECT_EQ(Opened(ReadFile(archive), 1000), "2");

  // Info-ZIP's 64-bit records, with the longest comment between them and the end.
  for (int count : {3, 4}) {
    std::vector<std::string> command{"zip", "-q", "-fz", archive};
    for (int index = 0; index < count; ++index) {
      command.push_back(data.Write(std::to_string(index), "x"));
    }
    std::filesystem::remove(archive);
    OutputOf(command);
    Bytes zip64 = ReadFile(archive);
    zip64.replace(zip64.size() - 2, 2, "\xFF\xFF");
    zip64 += Bytes(0xFFFF, 'c');
    EXPECT_EQ(Opened(zip64, 3),
              count <= 3 ? "3" : "ZIP archive: the archive holds more than 3 entries");
  }

  // Python's entries with an extra field and a comment, which the count steps over as libzip does.
  for (int count : {3, 4}) {
    OutputOf({"python3", "-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
  for index in range(int(sys.argv[2])):
    entry = zipfile.ZipInfo(str(index))
    entry.extra, entry.comment = b"\xfe\xca\x02\x00ex", b"a comment"
    archive.writestr(entry, "x"))",
              archive, std::to_string(count)});
    EXPECT_EQ(Opened(ReadFile(archive), 3),
              count <= 3 ? "3" : "ZIP archive: the archive holds more than 3 entries");
  }
}

// libzip reads the list of each end record, however many times an archive repeats its own.
TEST_F(ZipTest, RepeatedEndRecordsCostAtMostTwiceTheMostEntries) {
  Bytes two = ReadFile(ArchiveOf({"a", "b"}));
  size_t end = two.rfind("PK\5\6");
  ByteReader list(BytesView(two).substr(end + 12));
  auto size = list.Read<uint32_t>(), offset = list.Read<uint32_t>();
  auto repeated = [&](int copies) {
    Bytes copy = EndRecord(2, size, offset), comment;
    for (int index = 0; index < copies; ++index) comment += copy;
    return two.substr(0, end) + EndRecord(2, size, offset, comment);
  };
  EXPECT_EQ(Opened(repeated(3)), "2");
  EXPECT_EQ(Opened(repeated(2), 3), "2");
  EXPECT_EQ(Opened(repeated(3), 3), "ZIP archive: its end records list more than 6 entries in all");
}

// libzip holds each entry's name, also as UTF-8, each of its extra fields apart, its comment and
// room for every entry that an end record states, and compares the extra fields with those of the
// local headers when two lists or more read through. Each of these archives opens alone.
TEST_F(ZipTest, WhatLibzipHoldsForTheListsIsBoundedInBytes) {
  auto listed = [](const Bytes& list, int count, BytesView comment = "") {
    return list + EndRecord(uint16_t(count), list.size(), 0, comment);
  };
  auto entries = [](int count, BytesView name, BytesView extra, BytesView comment) {
    Bytes list;
    for (int index = 0; index < count; ++index) {
      list += EntryRecord(fmt::format("{:05}", index) + Bytes(name), extra, comment);
    }
    return list;
  };
  const Bytes kLongest(0xFFFF - 5, '\xDB');
  // One entry, whose local header and record have 4,000 extra fields each.
  const Bytes local = LocalRecord("a", ExtraFields(4000, 0, 1));
  const Bytes compared = local + EntryRecord("a", ExtraFields(4000, 0, 30000), "", 0);
  const size_t list = compared.size() - local.size();
  const Bytes once = EndRecord(1, list, local.size());
  // A list whose last entry does not match its local header, which libzip then checks again for
  // each list after it for as long as none matches: here for each of 100 lists of an entry.
  Bytes locals, unmatched, later;
  for (int index = 0; index < 100; ++index) {
    std::string name = fmt::format("{:05}", index);
    unmatched += EntryRecord(index == 99 ? "other" : name, "", "", uint32_t(locals.size()));
    locals += LocalRecord(name, "");
  }
  const Bytes lone = EntryRecord("other");
  for (int index = 0; index < 100; ++index) {
    later += EndRecord(1, lone.size(), locals.size() + unmatched.size());
  }
  const Bytes rechecked =
      locals + unmatched + lone + EndRecord(100, unmatched.size(), locals.size(), later);
  struct Case {
    std::string name;
    Bytes archive;
    uint64_t most;
    std::string opened;  // alone
  };
  const Case kCases[] = {
      {"extra fields of a byte", listed(entries(2, "", ExtraFields(13000, 1), ""), 2), 3, "2"},
      {"names that are not UTF-8", listed(entries(5, kLongest, "", ""), 5), 10, "5"},
      {"comments", listed(entries(18, "", "", Bytes(0xFFFF, 'c')), 18), 20, "18"},
      {"room for the entries of an empty list",
       listed(entries(2, "", "", ""), 2, EndRecord(0xFFFF, 0, 0)), 3, "2"},
      {"local extra fields compared with the entry's",
       compared + EndRecord(1, list, local.size(), once), 3, "1"},
      {"local headers checked again for each later list", rechecked, 1000,
       "ZIP archive: Zip archive inconsistent"},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(Opened(test.archive), test.opened) << test.name;
    EXPECT_THAT(Opened(test.archive, test.most),
                HasSubstr("opening its lists of entries takes more than"))
        << test.name;
  }
  // A name in ASCII or UTF-8 is held only as it is, however long.
  Bytes in_utf8;
  while (in_utf8.size() + 2 <= kLongest.size()) in_utf8 += "\xC3\x9B";
  for (const Bytes& name : {Bytes(kLongest.size(), 'n'), in_utf8}) {
    EXPECT_EQ(Opened(listed(entries(5, name, "", ""), 5), 10), "5");
  }
  // With one list read through, the local headers are not read.
  EXPECT_EQ(Opened(compared + once, 3), "1");
  EXPECT_EQ(
      Opened(compared + EndRecord(1, list, local.size(), EndRecord(2, list, local.size())), 3),
      "1");

  // End records, each holding the next in its comment.
  Bytes nested = EndRecord(0, 0, 0);
  for (int depth = 0; depth < 1000; ++depth) nested = EndRecord(0, 0, 0, nested);
  Bytes commented = listed(entries(2, "", "", ""), 2, nested);
  EXPECT_EQ(Opened(commented), "0");
  EXPECT_THAT(Opened(commented, 3), HasSubstr("opening its lists of entries takes more than"));
}

// libzip passes over an end record of another disk, or of two counts that differ, before it reads
// its list or makes room for it.
TEST_F(ZipTest, EndRecordsThatLibzipPassesOverAreNotCounted) {
  const Bytes five = EntryRecords(5);
  const Bytes two = EntryRecords(2);
  const std::string kRefused = "ZIP archive: the archive holds more than 3 entries";
  // The list of two opens the archive; the record in its comment states the five before it.
  auto with = [&](BytesView record) {
    return five + two + EndRecord(2, two.size(), five.size(), record);
  };
  const size_t at = five.size() + two.size() + 22;  // where the record in the comment lands
  auto with64 = [&](Disks disks) {
    return with(End64Records(5, five.size(), 0, at, disks) + EndRecord(0xFFFF, 0, 0));
  };
  struct Case {
    std::string name;
    Bytes archive;
    std::string within_three;
  };
  const Case kCases[] = {
      {"taken", with(EndRecord(5, five.size(), 0)), kRefused},
      {"of disk 1", with(EndRecord(5, five.size(), 0, "", {1, 0, 5, 5})), "2"},
      {"of the list on disk 1", with(EndRecord(5, five.size(), 0, "", {0, 1, 5, 5})), "2"},
      {"of fewer on this disk", with(EndRecord(5, five.size(), 0, "", {0, 0, 4, 5})), "2"},
      {"of fewer in all", with(EndRecord(5, five.size(), 0, "", {0, 0, 5, 4})), "2"},
      {"64-bit, taken", with64({}), kRefused},
      {"64-bit, located on disk 1", with64({.located = 1}), "2"},
      {"64-bit, located with the list on disk 1", with64({.located = 0x10000}), "2"},
      {"64-bit, of disk 1", with64({.located = 0xFFFF, .disk = 1}), "2"},
      {"64-bit, of the list on disk 1", with64({.located = 0xFFFF0000, .list_disk = 1}), "2"},
      {"64-bit, deferring to disks 0", with64({.located = 0xFFFFFFFF}), kRefused},
      {"64-bit, of a disk that the locator does not defer to", with64({.disk = 1, .list_disk = 1}),
       kRefused},
      {"64-bit, of fewer on this disk", with64({.on_this_disk = 4}), "2"},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(Opened(test.archive, 3), test.within_three) << test.name;
  }

  // In an archive longer than what libzip reads for its end records, it looks for them only in the
  // last 65,558 bytes, leaving room for a locator before the first.
  for (size_t before_end : {65559, 65558}) {
    Bytes archive = five + EndRecord(5, five.size(), 0).substr(0, 20);
    archive += EndRecord(0, 0, 0, Bytes(before_end - 42, '\0'), {1, 0, 0, 0});
    bool looked_for = before_end == 65558;
    EXPECT_EQ(Opened(archive),
              looked_for ? "5" : "ZIP archive: Multi-disk zip archives not supported");
    EXPECT_EQ(Opened(archive, 3),
              looked_for ? kRefused : "ZIP archive: Multi-disk zip archives not supported");
  }
}

// Archives of 1,000 entries as writers make them open within 1,000, also when their names are long:
// here nearly 2,000 bytes, in folders of 200.
TEST_F(ZipTest, HonestArchivesOfTheMostEntriesOpen) {
  std::string deep;
  for (int step = 0; step < 9; ++step) deep += Bytes(200, 'd') + "/";
  std::vector<std::string> files;
  for (int index = 0; index < 1000; ++index) {
    files.push_back(
        data.Write(fmt::format("in/folder_{}/{}entry_{:04}.bundle", index % 10, deep, index), "x"));
  }
  auto made = [&](std::vector<std::string> command) {
    std::filesystem::remove(archive);
    command.insert(command.end(), files.begin(), files.end());
    OutputOf(command);
    return ReadFile(archive);
  };
  const std::string python = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
  archive.comment = b"c" * 0xFFFF
  for name in sys.argv[2:]: archive.write(name))";
  struct Case {
    std::string name;
    Bytes archive;
  };
  ReplaceFile(archive, "#!/bin/sh\nexit 0\n" + made({"zip", "-q", archive}),
              Durability::AtNextFlush);
  OutputOf({"zip", "-q", "-A", archive});
  const Bytes prepended = ReadFile(archive);
  const Case kCases[] = {
      {"Python's, with the longest comment", made({"python3", "-c", python, archive})},
      {"Info-ZIP's", made({"zip", "-q", archive})},
      {"Info-ZIP's, 64-bit", made({"zip", "-q", "-fz", archive})},
      {"a jar", made({"jar", "cfM", archive})},
      {"Info-ZIP's behind other data", prepended},
  };
  for (const Case& test : kCases) EXPECT_EQ(Opened(test.archive, 1000), "1000") << test.name;
}

TEST_F(ZipTest, OpeningEndsSoonAfterItIsStopped) {
  Bytes two = ReadFile(ArchiveOf({"a", "b"}));
  std::atomic<bool> stop = true;
  EXPECT_EQ(Opened(two, 1000, &stop), "ZIP archive: stopped");
  EXPECT_EQ(Opened(two, 1000), "2");
}

TEST_F(ZipTest, PythonReadsTheArchivesThatWeWrite) {
  ZipLibUtils::ZipFile(data.Write("in/图", "picture"), archive, 0);
  EXPECT_EQ(ListedByPython(), "图=picture ");

  data.Write("in/a", "text");
  data.Write("in/sub/b", "passed over");
  ZipLibUtils::ZipFileDirectory(data / "in", archive);
  EXPECT_EQ(ListedByPython(), "a=text 图=picture ");

  ZipLibUtils::ZipFileDirectory(package.path(), archive);
  EXPECT_EQ(ListedByPython(), "");

  EXPECT_THAT(
      [&] { ZipLibUtils::ZipFile("nothing", archive); },
      testing::ThrowsMessage<std::system_error>(HasSubstr("指定要压缩的文件: nothing 不存在!")));
}

TEST_F(ZipTest, AFileThatDoesNotInflateLeavesTheDestination) {
  std::string plain = data.Write("plain", "content");
  EXPECT_TRUE(ZipLibUtils::CompressFile(plain, data / "packed"));
  EXPECT_TRUE(ZipLibUtils::UnCompressFile(data / "packed", data / "again"));
  EXPECT_FALSE(ZipLibUtils::UnCompressFile(plain, data / "again"));
  EXPECT_TRUE(TakeError("damaged compressed data"));
  EXPECT_EQ(ReadFile(data / "again"), "content");
}

}  // namespace
}  // namespace skiff
