/*
 * Checks the binary list of bundles: its layout, its refusals, its copies and the walk over its
 * dependencies. Most tests build a config, turn it into bytes and read it back. Those on damage
 * edit or cut the uncompressed bytes, where each field can be found by its text, and expect a
 * FormatError. The rest check which file on disk belongs to a bundle, and the scrambling of bytes.
 */
#include "assets/formats/res_config.h"

#include "assets/formats/scramble.h"
#include "core/files/internal_res_config.h"
#include "engine/base/files.h"
#include "engine/content/bundle_file.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff::AssetPipeline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using Graph = std::map<std::string, std::vector<std::string>>;

// The config passes through its own bytes, so a test gets one that was read and not merely built.
ResConfig ManifestOf(const Graph& graph) {
  ResConfig config;
  for (const auto& [name, dependencies] : graph) {
    config.Manifest.Set({.bundleName = name, .Dependencies = dependencies});
  }
  return ResConfig::ReadFile(config.ToBytes(false), false);
}

using ResConfigTest = EngineTest;

TEST_F(ResConfigTest, AgreesWithAnIndependentWriter) {
  // Python writes the file from the layout alone. A text follows its length, seven bits to a byte
  // and the low ones first: 'a/' and 100 times 'é' make 202 bytes, which gives the two length
  // bytes 0xCA and 0x01. Values such as 4000000000, 1 << 60 and 1 << 33 show whether a field is
  // read with the wrong sign or too narrow.
  std::string writer = R"(
import struct, sys, zlib
def text(s):
    b = s.encode()
    return (bytes([len(b)]) if len(b) < 128 else bytes([len(b) & 127 | 128, len(b) >> 7])) + b
body = text(sys.argv[1]) + struct.pack('<iiIIqiq?i', 7, -2, 4000000000, 5, 1 << 60, 2, 1 << 33, 1, 2)
body += text('a/' + 'é' * 100) + struct.pack('<I', 1) + text('') + struct.pack('<i', 2) + text('')
body += struct.pack('<q??i', 0, 0, 1, 0)
body += text('ui/main') + struct.pack('<I', 4294967295) + text('h') + struct.pack('<i', 10)
body += text('MD5') + struct.pack('<q??i', 99, 1, 0, 2) + text('x') + text('y')
sys.stdout.buffer.write(zlib.compress(body, 9))
)";
  // The text of the header is not compared on reading, but saving writes "ver1", as the check of
  // the saved file shows.
  ResConfig config = ResConfig::ReadFile(OutputOf({"python3", "-c", writer, "another header"}));
  EXPECT_EQ(std::tuple(config.Version, config.svnVersion, config.lz4CRC, config.lzmaCRC,
                       config.BuildTime, config.TotalFileSize, config.isMiniRes),
            std::tuple(7, -2, 4000000000u, 5u, int64_t(1) << 60, int64_t(1) << 33, true));
  // The 10 in the file stands for CustomZip, whose remote path ends in ".zip".
  ResInfo expected{"ui/main", 4294967295, "h", CompressType::CustomZip, "MD5", 99, true, false};
  expected.Dependencies = {"x", "y"};
  EXPECT_EQ(*config.GetResInfo("ui/main"), expected);
  EXPECT_EQ(expected.GetRemotePath("/d"), "/d/ui/main_4294967295.zip");

  // The folder "new" is not there yet, so saving has to create it.
  config.SaveFile(data / "new/resConfig.jz");
  // Equal bytes need the same order of bundles and the same compression level, 9, as in the
  // writer.
  EXPECT_EQ(ReadFile(data / "new/resConfig.jz"), OutputOf({"python3", "-c", writer, "ver1"}));
  config.SaveJson(data / "json");
  // The CRC must come out unsigned, not as -1.
  EXPECT_THAT(ReadFile(data / "json"), HasSubstr("\"CRC\": 4294967295"));
}

TEST_F(ResConfigTest, RefusesDamagedAndHostileFiles) {
  // Uncompressed, so that the names and counts can be found and replaced in the bytes.
  Bytes sound = ManifestOf({{"a/one", {"a/two"}}, {"a/two", {}}}).ToBytes(false);
  for (size_t length = 0; length < sound.size(); ++length) {
    EXPECT_THROW(ResConfig::ReadFile(sound.substr(0, length), false), FormatError) << length;
  }
  auto changed = [&](BytesView from, BytesView to) {
    // This replaces the first match in a copy. If the pattern is not found, `replace` throws, so a
    // case that no longer fits the layout fails the test instead of passing for nothing.
    return Bytes(sound).replace(sound.find(from), from.size(), to);
  };
  // Most names are replaced by others of five bytes, so their length byte stays right and the name
  // alone is at fault. The names leave the folder, have an empty or a "." step, use backslashes,
  // are empty or occur twice. The last two cases set the count of bundles to 2147483647 and that
  // of dependencies to -1, which must fail before memory is taken for them.
  for (const Bytes& hostile : {
           changed("a/one", "../on"),
           changed("a/one", "/etc/"),
           changed("a/one", "a\\..\\"),
           changed("a/one", "a//on"),
           changed("a/one", "a/./o"),
           changed("a/one", "a/on/"),
           changed("\5a/one"s, "\0"s),
           changed("a/one", "a/two"),
           changed("\2\0\0\0\5a/one"s, "\xFF\xFF\xFF\x7F\5a/one"),
           changed("\1\0\0\0\5a/two"s, "\xFF\xFF\xFF\xFF\5a/two"),
       }) {
    EXPECT_THROW(ResConfig::ReadFile(hostile, false), FormatError);
  }
  // Sound bytes, but read as compressed ones, which they are not.
  EXPECT_THROW(ResConfig::ReadFile(sound), FormatError);
  EXPECT_THROW(ResConfig::ReadFile(""), FormatError);

  // No bundle's file is larger than a bundle can be.
  auto sized = [](int64_t size) {
    ResConfig config;
    config.Manifest.Set({.bundleName = "a/one", .size = size});
    return config.ToBytes(false);
  };
  // The first is the file that the packer made of 1 GiB less 4 KiB of noise.
  for (int64_t size : {int64_t(1'077'948'498), kLargestBundle}) {
    EXPECT_EQ(ResConfig::ReadFile(sized(size), false).GetResInfo("a/one")->size, size);
  }
  // The low 32 bits of 1 << 37 are all zero, so a check of a narrowed size would let it pass.
  for (int64_t size : {kLargestBundle + 1, int64_t(1) << 37, int64_t(-1)}) {
    EXPECT_THROW(ResConfig::ReadFile(sized(size), false), FormatError) << size;
  }
}

// Each refusal names the field or the bundle, by its name or, when the name is what is wrong, by
// its index, and the value as written.
TEST_F(ResConfigTest, SaysWhyItRefusesAFile) {
  Bytes sound = ManifestOf({{"a/one", {"a/two"}}, {"a/two", {}}}).ToBytes(false);
  auto changed = [&](BytesView from, BytesView to) {
    return Bytes(sound).replace(sound.find(from), from.size(), to);
  };
  auto sized = [](int64_t size) {
    ResConfig config;
    config.Manifest.Set({.bundleName = "a/one", .size = size});
    return config.ToBytes(false);
  };
  // Some literals are split because "a" is a hex digit, and "\x7Fa" would be read as one escape. A
  // length byte of 0x7F asks for 127 bytes where few are left; five bytes of 0xFF say each time
  // that the length goes on. In "/\1one" the control character must be shown as \x01 in the
  // message.
  const std::pair<Bytes, std::string> kCases[] = {
      {changed("\2\0\0\0\5a/one"s, "\xFF\xFF\xFF\x7F\5a/one"),
       "the count of bundles: a count of 2147483647 exceeds the"},
      {changed("\5a/one",
               "\x7F"
               "a/one"),
       "the bundle at index 0: its bundleName: cut short: 127 bytes wanted"},
      {changed("\5a/one", "\xFF\xFF\xFF\xFF\xFF"),
       "the bundle at index 0: its bundleName: the length of a text is longer than five bytes"},
      {changed("\1\0\0\0\5a/two"s, "\xFF\xFF\xFF\xFF\5a/two"),
       "the bundle \"a/one\": its Dependencies: a count of -1 exceeds"},
      {changed("\1\0\0\0\5a/two"s, "\1\0\0\0\x7F"s + "a/two"),
       "the bundle \"a/one\": its Dependencies: cut short: 127 bytes wanted"},
      {changed("a/one", "../on"), "the bundle at index 0, \"../on\", would lie outside its folder"},
      {changed("a/one", "/\1one"), "the bundle at index 0, \"/\\x01one\", would lie outside"},
      {changed("a/one", "a//on"), "the bundle at index 0, \"a//on\", has an empty step"},
      {changed("a/one", "a/two"), "the bundle at index 1, \"a/two\", is listed twice"},
      {sized(kLargestBundle + 1),
       "the bundle \"a/one\" has an impossible size: 1146765993 bytes, where a bundle's file has "
       "0 to 1146765992"},
      {sized(-1), "the bundle \"a/one\" has an impossible size: -1 bytes"},
  };
  for (const auto& [bytes, refusal] : kCases) {
    try {
      ResConfig::ReadFile(bytes, false);
      // Without this, a file that is accepted would throw nothing and the case would pass.
      ADD_FAILURE() << "accepted: " << refusal;
    } catch (const FormatError& error) {
      // Only the beginning is compared, so a message may go on with details.
      EXPECT_THAT(error.what(), testing::StartsWith(refusal));
    }
  }
  auto refusal_of = [](BytesView bytes) -> std::string {
    try {
      ResConfig::ReadFile(bytes, false);
    } catch (const FormatError& error) {
      return error.what();
    }
    return "accepted";
  };
  // Each cut names the field that it falls in: those of the manifest, and those of its last bundle,
  // which the count of bundles lets through.
  Bytes whole = ManifestOf({{"a/" + std::string(100, 'x'), {}}, {"b/two", {"c"}}}).ToBytes(false);
  using Fields = std::vector<std::pair<std::string, size_t>>;
  // Walks through the fields with `at` as the place of the cut, from each field's first byte to
  // its last. A field of 4 bytes is thus tried with 0 to 3 of them left, and `at` then stands at
  // the next field. The sizes must add up to the true layout, or later cuts would be expected
  // under the wrong name.
  auto expect_cuts = [&](size_t at, const Fields& fields, const std::string& entry) {
    for (const auto& [field, size] : fields) {
      // Within a bundle the reason is left open: if the one dependency is cut off entirely, its
      // count may be refused before its text is found short.
      std::string prefix = entry.empty() ? field + ": cut short" : entry + ": its " + field + ": ";
      // While the name itself is cut, the bundle can be told only by its index.
      if (field == "bundleName") prefix = "the bundle at index 1: its bundleName: ";
      for (size_t end = at + size; at < end; ++at) {
        EXPECT_THAT(refusal_of(whole.substr(0, at)), testing::StartsWith(prefix)) << at;
      }
    }
  };
  // The header is a length byte and "ver1", 5 bytes. The cuts end before the count of bundles.
  expect_cuts(0,
              {{"the header", 5},
               {"Version", 4},
               {"svnVersion", 4},
               {"lz4CRC", 4},
               {"lzmaCRC", 4},
               {"BuildTime", 8},
               {"compressType", 4},
               {"TotalFileSize", 8},
               {"isMiniRes", 1}},
              "");
  // The search finds the length byte, so the name takes 1 + 5 bytes. Empty texts are just their
  // length byte, and the dependencies are a count of 4 bytes and "c" with its length.
  expect_cuts(whole.rfind("\5b/two"),
              {{"bundleName", 6},
               {"CRC", 4},
               {"Hash", 1},
               {"remoteZipType", 4},
               {"MD5", 1},
               {"size", 8},
               {"isPackageRes", 1},
               {"preload", 1},
               {"Dependencies", 4 + 2}},
              "the bundle \"b/two\"");

  try {
    ResConfig::ReadFile("nonsense");
    ADD_FAILURE();
  } catch (const FormatError& error) {
    // The last part is zlib's own message, passed on after the name of what was read.
    EXPECT_STREQ(error.what(), "the file: damaged compressed data: incorrect header check");
  }
}

TEST_F(ResConfigTest, ACopyIsEditedApartFromItsOriginal) {
  // Optional, so that the original can be destroyed while the copy lives on.
  std::optional<ResConfig> original = ManifestOf({{"a", {}}, {"b", {}}, {"c", {"a"}}, {"d", {}}});
  ResConfig copy = *original;
  copy.GetResInfo("a")->CRC = 1;
  // Setting a name that exists replaces its entry: four bundles less "d" make the three counted
  // below.
  copy.Manifest.Set({"b", 2});
  copy.Manifest.Remove("d");
  EXPECT_EQ(original->GetResInfo("a")->CRC, 0u);
  original.reset();

  EXPECT_EQ(copy.Manifest.size(), 3u);
  ResConfig saved = ResConfig::ReadFile(copy.ToBytes());
  // 1 from the edit in place and 2 from the replaced entry.
  EXPECT_EQ(saved.GetResInfo("a")->CRC + saved.GetResInfo("b")->CRC, 3u);
  EXPECT_THAT(*saved.GetDirectDependencies("c"), ElementsAre("a"));
  EXPECT_EQ(saved.GetResInfo("d"), nullptr);
}

TEST_F(ResConfigTest, ListsDependenciesDeepestFirstAndCutsCycles) {
  ResConfig config = ManifestOf(
      {{"A", {"B", "C"}}, {"B", {"C"}}, {"C", {}}, {"x", {"y", "gone"}}, {"y", {"x", "C"}}});
  // What a bundle needs comes before it: C, then B, which needs it, then C again as A's own
  // dependency. A repeat is allowed, but not a wrong order.
  EXPECT_THAT(config.GetAllDependencies("A"), ElementsAre("C", "B", "C"));
  EXPECT_THAT(config.GetAllDependencies("gone"), ElementsAre());
  // From y the way leads back to x, which is cut and logged. A name without an entry, "gone", is
  // still listed where something needs it.
  EXPECT_THAT(config.GetAllDependencies("x"), ElementsAre("C", "y", "gone"));
  EXPECT_TRUE(TakeError("Dependency cycle: y needs x"));

  // Both are reported, as each reaches itself through the other.
  config.CheckSelfDependencies();
  EXPECT_TRUE(TakeError("Assetbundle ref Error x"));
  EXPECT_TRUE(TakeError("Assetbundle ref Error y"));
}

TEST_F(ResConfigTest, NoGraphBlowsUpTheListOrTheStack) {
  // Each layer doubles the roads.
  constexpr size_t kLayers = 50'000;
  Graph graph;
  // Each bundle names the next one twice, so there are 2 to the power of 50,000 ways to the last.
  // Following each would never end, and one nested call for each layer could exhaust the stack.
  for (size_t i = 0; i < kLayers; ++i) graph[std::to_string(i)].assign(2, std::to_string(i + 1));
  std::vector<std::string> list = ManifestOf(graph).GetAllDependencies("0");
  EXPECT_LT(list.size(), 2 * kLayers);
  // The names "1" to "50000"; the last has no entry of its own.
  EXPECT_EQ(std::set(list.begin(), list.end()).size(), kLayers);
  EXPECT_EQ(list.back(), "1");
}

TEST_F(ResConfigTest, NamesTheGroupOfABundle) {
  EXPECT_EQ(ResConfig::GetResGroupFromBundleName("texture/a"), ResGroup::Texture);
  EXPECT_EQ(ResConfig::GetResGroupFromBundleName("uibone/a"), ResGroup::UI);
  // Without a slash there is no folder to take the group from.
  EXPECT_EQ(ResConfig::GetResGroupFromBundleName("texture"), ResGroup::None);
}

TEST_F(ResConfigTest, ABundlesFileDependsOnWhereItCameFrom) {
  // Gives key 5, offset 3 and the name "f00" under which the package keeps "ui/hidden".
  internalResConfig{5, 3, {{"ui/hidden", "f00"}}}.SaveFile(package / "internalResConfig.jz", true);
  ResInfo entry{"ui/hidden", 9};
  // A downloaded bundle lies in the data folder under its name and CRC, with no key, even though
  // the package hides one of that name.
  EXPECT_EQ(entry.loadPath(), data / "gameres/ui/hidden_9");
  EXPECT_EQ(entry.bundleKey(), 0);
  entry.isPackageRes = true;
  EXPECT_EQ(entry.loadPath(), package / "gameres/f00");
  EXPECT_EQ(std::tuple(entry.isInternal(), entry.bundleKey(), entry.bundleOffset()),
            std::tuple(true, 5, 3));
  // In the package but not among the hidden names, so it keeps its plain path.
  entry.bundleName = "ui/plain";
  EXPECT_EQ(entry.loadPath(), package / "gameres/ui/plain_9");
}

TEST(ScrambleTest, RotatesAndMasks) {
  // Only the low byte of the mask counts: 0x120 acts as 0x20, which turns "a" into "A".
  EXPECT_EQ(Descramble("abc", 0x120, 0), "ABC");
  // Turning by 1 brings the last byte to the front; turning by the full length, 3, changes
  // nothing.
  EXPECT_EQ(Descramble("abc", 0x20, 1), "CAB");
  EXPECT_EQ(Descramble("abc", 0x20, 3), "ABC");
  EXPECT_EQ(Scramble("CAB", 0x20, 1), "abc");
  // The turn may be from 0 to the length, so 4 and -1 are refused for three bytes.
  EXPECT_THROW(Descramble("abc", 0, 4), FormatError);
  EXPECT_THROW(Descramble("abc", 0, -1), FormatError);
}

}  // namespace
}  // namespace skiff::AssetPipeline
