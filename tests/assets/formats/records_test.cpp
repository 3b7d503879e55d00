/*
 * Parses small JSON records and checks their defaults, their printed forms and the route of
 * patches drawn from a version list.
 */
#include <gtest/gtest.h>

#include "assets/formats/script_version.h"
#include "assets/formats/version_config.h"

namespace skiff::AssetPipeline {
namespace {

TEST(RecordsTest, AVersionRecordForcesTheUpdateUnlessItSaysOtherwise) {
  auto record = FromJson<VersionConfig>(R"({"frameworkVer": 18, "resVersion": 7, "other": 1})");
  // The missing dllVersion reads as 0, and the unknown key is ignored.
  EXPECT_EQ(record.ToString(), "frameworkVer: 18\ndllVersion: 0\nresVersion: 7\nforceUpdate: True");
  EXPECT_EQ(record.ResVersion(), "18.0.7");
}

TEST(RecordsTest, APatchListRunsFromOneListedVersionToAnother) {
  auto record = FromJson<ScriptVersion>(R"({"Scripts": {
      "script_10": {"name": "n", "size": 5000000000, "md5": "M"},
      "script_3": {}, "script_5": {}, "script_7": {}, "script_x": {}, "other_6": {}}})");
  EXPECT_EQ(record.Scripts["script_10"].size, 5'000'000'000);
  // Versions go by number, though "script_10" sorts before "script_3" as text.
  EXPECT_EQ(record.GetPatchList(5, 10), (std::vector{5, 7, 10}));
  // 0 may begin a route without being listed.
  EXPECT_EQ(record.GetPatchList(0, 3), (std::vector{0, 3}));
  // An unlisted start, an unlisted end, no distance at all, and a step backwards.
  for (auto [from, to] : {std::pair(4, 10), {5, 8}, {5, 5}, {7, 5}}) {
    EXPECT_EQ(record.GetPatchList(from, to), std::nullopt) << from << " to " << to;
  }
}

}  // namespace
}  // namespace skiff::AssetPipeline
