/*
 * Checks content bundles from their bytes to the scenes loaded from them. Packing and unpacking
 * are tested on exact bytes, damaged input and the size limits; the later tests open bundles and
 * follow assets through lookup, references and unloading. A small component holding one asset
 * reference serves wherever a prefab has to point at something. Refs are used to watch lifetimes,
 * as they turn null when their object is destroyed.
 */
#include <sys/mman.h>

#include <random>

#include "engine/content/asset.h"
#include "engine/content/bundle_creation.h"
#include "engine/content/object_template.h"
#include "engine/content/scene_operations.h"
#include "engine/content/unused_assets.h"
#include "engine/reflect/describe.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct AssetHolder : Component {
  Ref<Object> asset;
};

// Makes the type known by name, so that the templates from `Holding` can create it and fill in its
// reference.
const auto kAssetHolder =
    Describe<AssetHolder, Component>("AssetHolder", "").Stored("asset", &AssetHolder::asset);

// The text of a prefab whose only component refers to `path`. The path goes in unescaped, so it
// must need no JSON escapes.
std::string Holding(const std::string& path) {
  return R"({"components": [{"type": "AssetHolder", "asset": {"asset": ")" + path + R"("}}]})";
}

// `holder` must be a loaded object, not null; one of another type ends in std::bad_cast.
Object* HeldBy(Object* holder) {
  return dynamic_cast<SceneObject&>(*holder).GetComponent<AssetHolder>()->asset;
}

Bytes TextOf(Object* asset) { return asset ? dynamic_cast<TextAsset&>(*asset).bytes() : "(none)"; }

using BundleTest = ScriptTest;

// After the mark come the number of files, the path with its length, the unpacked size, the packed
// size and the LZ4 block. Numbers are little-endian: \2\0\0\0 is the 2 bytes of "hi", and \3\0\0\0
// the 3 bytes that hold them.
TEST_F(BundleTest, HasTheDocumentedLayout) {
  // The block is a run of two literals.
  Bytes file = "SKB1\1\0\0\0\5a.txt\2\0\0\0\3\0\0\0\x20hi"s;
  EXPECT_EQ(PackBundle({{"a.txt", "hi"}}), file);
  EXPECT_THAT(UnpackBundle(file), ElementsAre(BundledFile{"a.txt", "hi"}));

  // Cutting the file at any point must give an error, never a shorter bundle.
  for (size_t length = 0; length < file.size(); ++length) {
    EXPECT_THROW(UnpackBundle(file.substr(0, length)), FormatError) << length;
  }
  // In turn: a byte too many, a count of 2147483647 with nothing after it, and unpacked sizes of
  // 3, 1, 536870912 and 4294967295 for a block that yields 2 bytes. The huge numbers must end in a
  // FormatError like the others, not in a failed allocation.
  for (const Bytes& damaged : {
           file + "x",
           "SKB1\xFF\xFF\xFF\x7F"s,
           "SKB1\1\0\0\0\5a.txt\3\0\0\0\3\0\0\0\x20hi"s,
           "SKB1\1\0\0\0\5a.txt\1\0\0\0\3\0\0\0\x20hi"s,
           "SKB1\1\0\0\0\5a.txt\0\0\0\x20\3\0\0\0\x20hi"s,
           "SKB1\1\0\0\0\5a.txt\xFF\xFF\xFF\xFF\3\0\0\0\x20hi"s,
       }) {
    EXPECT_THROW(UnpackBundle(damaged), FormatError);
  }
}

TEST_F(BundleTest, NoBundleMakesAFileLargerThanTheLargest) {
  // Incompressible assets whose paths all have the longest length: LZ4 leaves at most 16 bytes of
  // each block's bound unused.
  std::mt19937 random(3);
  // The sizes lie around 255, where LZ4 needs another byte for a run's length, and the path
  // lengths around 128, where the path's own length takes a second byte.
  for (std::vector<size_t> sizes :
       {std::vector<size_t>{0}, {1, 254, 255, 256}, {70'000, 3, 1 << 20}}) {
    for (int64_t longest : {1, 127, 128, 300}) {
      std::vector<BundledFile> files;
      int64_t total = 0;
      for (size_t size : sizes) {
        Bytes noise(size, '\0');
        for (char& byte : noise) byte = char(random());
        files.push_back({std::string(longest, 'p'), std::move(noise)});
        total += int64_t(size);
      }
      // The bound is computed from the number of files, their total size and the longest path
      // alone. It must hold and also be close: for four files it may exceed the real size by 64
      // bytes at most.
      int64_t bound = LargestBundleFile(std::ssize(files), total, longest);
      int64_t size = std::ssize(PackBundle(files));
      EXPECT_LE(size, bound) << longest;
      EXPECT_GE(size, bound - 16 * std::ssize(files)) << longest;
    }
  }

  // What a bundle may hold, and no more.
  std::vector<BundledFile> many(kMostBundledFiles, {"a", ""});
  EXPECT_NO_THROW(PackBundle(many));
  many.push_back({"a", ""});
  EXPECT_THROW(PackBundle(many), std::length_error);
  std::string longest(kLongestBundledPath, 'p');
  EXPECT_NO_THROW(PackBundle({{longest, "x"}}));
  EXPECT_THROW(PackBundle({{longest + "p", "x"}}), std::length_error);

  // The reader refuses a larger file before it reads an asset. Pages that are never touched cost
  // nothing.
  size_t length = kLargestBundle + 1;
  void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  std::memcpy(pages, "SKB1", 4);
  // The view covers the mapped pages without copying them, which would touch them all.
  auto unpacking = [&](size_t size) {
    return [=] { UnpackBundle(BytesView(static_cast<const char*>(pages), size)); };
  };
  EXPECT_THAT(unpacking(length), testing::ThrowsMessage<FormatError>(HasSubstr("at most")));
  // One byte less passes the check of the size. The untouched pages read as zero, so the bundle
  // claims no files and the reader objects to the bytes that follow.
  EXPECT_THAT(unpacking(length - 1), testing::ThrowsMessage<FormatError>(HasSubstr("goes on")));
  munmap(pages, length);
}

// A name may lack its folder, its extension and its capitals. "bag" fits two files here, and the
// type decides between them. Repeated lookups give the same object, and a type that does not fit
// gives null.
TEST_F(BundleTest, FindsAssetsByNameAndTypeAndDecodesEachOnce) {
  std::string path =
      data.Write("b", PackBundle({{"UI/Bag.prefab", "{}"}, {"UI/Bag.txt", "text"}, {"e.txt", ""}}));
  AssetBundle& bundle = *AssetBundle::LoadFromFile(path);

  Ref<Object> text = bundle.LoadAsset("bag", &ClassInfo::Of<TextAsset>());
  EXPECT_EQ(TextOf(text), "text");
  EXPECT_EQ(bundle.LoadAsset("Bag.txt"), text);
  EXPECT_EQ(bundle.LoadAsset("ui/bag.txt"), text);
  EXPECT_EQ(bundle.LoadAsset("Bag.txt", &ClassInfo::Of<SceneObject>()), nullptr);
  EXPECT_EQ(TextOf(bundle.LoadAsset("e")), "");

  // Destroys the one asset while the bundle stays open, so the next lookup decodes it anew.
  UnloadAsset(*text);
  EXPECT_FALSE(text);
  text = bundle.LoadAsset("Bag.txt");
  // With false the loaded asset outlives its bundle but is no longer found by path; with true, as
  // below, it is destroyed too.
  bundle.Unload(false);
  EXPECT_EQ(TextOf(text), "text");
  EXPECT_EQ(FindAsset("UI/Bag.txt"), nullptr);

  AssetBundle& again = *AssetBundle::LoadFromFile(path);
  text = again.LoadAsset("Bag.txt");
  again.Unload(true);
  EXPECT_FALSE(text);
}

// Failures surface only in Take, which gives null and leaves an error in the log.
TEST_F(BundleTest, IsCreatedInTheBackground) {
  auto sound = BundleCreation::FromFile(data.Write("b", PackBundle({{"a.txt", "1"}})));
  auto missing = BundleCreation::FromFile(data / "missing");
  auto damaged = BundleCreation::FromMemory("junk");
  // The result is dropped at once, and the check at the end makes sure that this bundle is not
  // left open.
  BundleCreation::FromMemory(PackBundle({{"abandoned.txt", ""}}));

  ASSERT_TRUE(StepUntil([&] { return sound.done(); }));
  auto request = sound.Take()->LoadAllAssetsAsync();
  // Loading completes in a later frame, even though the bundle is already in memory.
  EXPECT_FALSE(request->done());
  Step();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(TextOf(request->assets().at(0)), "1");

  EXPECT_EQ(missing.Take(), nullptr);
  EXPECT_TRUE(TakeError(data / "missing"));
  EXPECT_EQ(damaged.Take(), nullptr);
  EXPECT_TRUE(TakeError("not a content bundle"));
  EXPECT_EQ(AssetBundle::Holding("abandoned"), nullptr);
}

// For "A.txt" the bundle opened last among those that have it wins. References go by the whole
// path, unlike LoadAsset, so "Elsewhere/B.txt" does not answer for "B.txt" and the built-in file
// is used.
TEST_F(BundleTest, ReferencesGoToTheLatestBundleAndThenToTheResources) {
  package.Write("resources/A.txt", "built in");
  package.Write("resources/B.txt", "built in");
  AssetBundle::Open({{"A.txt", "older"}});
  AssetBundle::Open({{"A.txt", "newer"}, {"Elsewhere/B.txt", "a namesake"}});
  AssetBundle& bundle =
      AssetBundle::Open({{"a.prefab", Holding("A.txt")}, {"b.prefab", Holding("B.txt")}});
  EXPECT_EQ(TextOf(HeldBy(bundle.LoadAsset("a"))), "newer");
  EXPECT_EQ(TextOf(HeldBy(bundle.LoadAsset("b"))), "built in");
}

// One prefab refers to itself, and 5000 others form a chain in which each refers to the next. The
// first link of the chain still loads, as only what lies too deep is cut. Each of the two loads
// logs the cut once.
TEST_F(BundleTest, CutsReferencesThatGoInACircleOrOnWithoutEnd) {
  std::vector<BundledFile> files = {{"self.prefab", Holding("self.prefab")}};
  for (int i = 0; i < 5000; ++i) {
    files.push_back({std::to_string(i) + ".prefab", Holding(std::to_string(i + 1) + ".prefab")});
  }
  AssetBundle& bundle = AssetBundle::Open(files);
  EXPECT_EQ(HeldBy(bundle.LoadAsset("self")), nullptr);
  EXPECT_NE(HeldBy(bundle.LoadAsset("0")), nullptr);
  EXPECT_EQ(CountLogged("go in a circle, or too deep"), 2);
  AllowErrors(".prefab");
}

TEST_F(BundleTest, UnloadsTheAssetsThatNothingReaches) {
  AssetBundle& bundle = AssetBundle::Open({{"shown.prefab", Holding("shown.txt")},
                                           {"kept.prefab", Holding("kept.txt")},
                                           {"shown.txt", ""},
                                           {"kept.txt", ""},
                                           {"scripts.txt", ""},
                                           {"unused.txt", ""}});
  std::vector<Object*> loaded = bundle.LoadAllAssets();
  // Refs do not keep assets alive, so they can tell afterwards which ones are gone.
  std::vector<Ref<Object>> assets(loaded.begin(), loaded.end());
  SceneObject& copy = Instantiate(static_cast<SceneObject&>(*assets[0]));
  // An inactive object must still count as a user of its assets.
  copy.SetActive(false);
  KeepAsset(*assets[1]);
  SetGlobal("held", assets[4]);

  auto unload = UnloadUnusedAssets(&LuaState::HeldObjects);
  Step();
  EXPECT_TRUE(unload->done());
  std::vector<bool> alive(assets.begin(), assets.end());
  // The copy holds shown.txt but not the prefab it was made from, so index 0 goes and 2 stays.
  // KeepAsset saves index 1 and, through its reference, 3. The script variable saves 4, and
  // nothing reaches 5.
  EXPECT_THAT(alive, ElementsAre(false, true, true, true, true, false));
  // The copy is an object in the scene, not an asset.
  EXPECT_THROW(UnloadAsset(copy), std::invalid_argument);
}

// Loading and unloading take effect a step after the call. A scene that cannot be found sets
// `isDone` without `succeeded`, logs an error and leaves the loaded scene in place.
TEST_F(BundleTest, ScriptsLoadAndUnloadScenes) {
  AssetBundle::Open({{"Scene/City.scene", R"({"children": [{"name": "Gate"}]})"}});
  Run(R"(
    local load = Scenes.LoadAsync("City", true)
    assert(not load.isDone and load.progress == 0)
    step(1)
    assert(load.isDone and load.succeeded and SceneObject.Find("Gate"))

    local failed = Scenes.LoadAsync("Nowhere")
    step(1)
    assert(failed.isDone and not failed.succeeded and SceneObject.Find("Gate"))

    local unload = Scenes.UnloadAsync("City")
    step(1)
    assert(unload.succeeded and not SceneObject.Find("Gate"))
  )");
  EXPECT_TRUE(TakeError("Cannot load the scene Nowhere"));
}

}  // namespace
}  // namespace skiff
