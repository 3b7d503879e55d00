/*
 * Publishes one folder as the first version and the same folder with a second laid over it as the
 * next, then lets the updater fetch the difference over HTTP. The nested callbacks run the update
 * in order: version check, resources, script, validation. The values read at the end and the
 * request counts show what was fetched.
 */
#include "assets/content_test.h"
#include "assets/formats/lua_file_utils.h"
#include "engine/content/asset.h"
#include "servers/http_server.h"

namespace skiff::Pack {
namespace {

using namespace AssetPipeline;

using PublishedUpdateTest = ContentTest;

TEST_F(PublishedUpdateTest, APackageUpdatesFromAStaticServerAndLoadsTheNewContent) {
  source.Write("pack.json", R"({"zip": ["config/zipped"], "scramble": {"key": 7, "offset": 5}})");
  source.Write("scripts/main.lua", "return 1");
  for (auto path : {"Config/Same.txt", "Config/Plain.txt", "Config/Zipped.txt"})
    AddAsset(path, "1");
  TempFolder second, cdn;
  second.Write("pack.json", R"({"version": 2})");
  second.Write("scripts/main.lua", "return 2");
  second.Write("assets/Config/Plain.txt", "2");
  second.Write("assets/Config/Zipped.txt", "2");
  Publish({source.path()}, cdn.path());
  Publish({source.path(), second.path()}, cdn.path());
  HttpServer server;
  server.ServeFolder(cdn.path());
  Install();

  AssetUpdate& updater = *AssetUpdate::Instance();
  updater.Setup({server.Url()});
  bool done = false;
  // Each step starts from the callback of the one before. The callbacks hold locals by reference,
  // so the test has to step until done is set.
  updater.FetchVersionConfig(false, [&] {
    updater.UpdateGameRes(
        [&] { updater.UpdateScript([&] { updater.ValidateScript([&] { done = true; }); }); });
  });
  ASSERT_TRUE(StepUntil([&] { return done; }, kFrame));

  auto text = [](const char* path) {
    return dynamic_cast<TextAsset&>(*loader().LoadAsset(path)).bytes();
  };
  // Same.txt is missing from the second folder and keeps its 1, and the other two now hold 2.
  EXPECT_EQ(text("Config/Same.txt") + text("Config/Plain.txt") + text("Config/Zipped.txt"), "122");
  EXPECT_EQ(LuaFileUtils::Instance().ReadFile("main"), "return 2");
  EXPECT_EQ(server.Count("/res/"), 2);
  EXPECT_EQ(server.Count("/script/script_"), 0) << "the patch alone should have sufficed";
}

}  // namespace
}  // namespace skiff::Pack
