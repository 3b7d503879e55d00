/*
 * Checks that JSON text and C++ objects convert into each other without loss, and that unsuitable
 * input is refused with the path of the offending field. One Node type carries the field kinds,
 * and its MapJson serves reading and writing alike. The last test covers the helpers that return
 * an empty result instead of throwing.
 */
#include <map>

#include "core/json/js_helper.h"
#include "core/json/json_helper.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mode { Off = 0, On = 3 };

struct Node {
  // The order of these calls is the order of the keys in the output, which the tests compare as
  // exact text.
  void MapJson(JsonFields& fields) {
    fields("name", name)("count", count)("size", size)("crc", crc)("rate", rate)("flag", flag);
    fields("mode", mode)("note", note)("tags", tags)("children", children);
  }

  // The defaults "unnamed", 7 and true differ from zero values, so a field left alone can be told
  // from one that was cleared.
  std::string name = "unnamed";
  int count = 7;
  int64_t size = 0;
  uint32_t crc = 0;
  float rate = 0;
  bool flag = true;
  Mode mode = Mode::Off;
  std::optional<std::string> note;
  std::map<std::string, std::string> tags;
  std::vector<Node> children;
};

TEST(JsonTest, EveryKindOfFieldIsReadAndWrittenInOrder) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, and 4294967295 is the largest
  // uint32_t. The child shows that defaults and null are written out too.
  const std::string json =
      R"({"name":"根\n","count":-2,"size":9007199254740993,"crc":4294967295,"rate":0.1,)"
      R"("flag":false,"mode":3,"note":"n","tags":{"a":"1"},"children":[{"name":"unnamed",)"
      R"("count":7,"size":0,"crc":0,"rate":0.0,"flag":true,"mode":0,"note":null,"tags":{},)"
      R"("children":[]}]})";
  Node node = FromJson<Node>(json);
  EXPECT_EQ(node.size, 9007199254740993);
  EXPECT_EQ(node.mode, Mode::On);
  EXPECT_EQ(ToJson(node), json);
  EXPECT_EQ(ToJson(node.tags, true), "{\n  \"a\": \"1\"\n}");
}

TEST(JsonTest, MissingNullAndUnknownKeysLeaveTheDefaults) {
  // The byte order mark is skipped, 2.0 passes as an integer because it has no fraction, and a
  // null map entry is dropped.
  Node node = FromJson<Node>(
      "\xEF\xBB\xBF"
      R"({"name":null,"x":[1],"size":2.0,"tags":{"a":null}})");
  EXPECT_EQ(node.name, "unnamed");
  EXPECT_EQ(node.count, 7);
  EXPECT_EQ(node.size, 2);
  EXPECT_FALSE(node.note);
  EXPECT_TRUE(node.tags.empty());
}

TEST(JsonTest, WhatDoesNotFitFailsAndNamesTheField) {
  // The numbers lie just past a limit or far beyond it: 2147483648 is one more than an int holds.
  // "children: 1: name" counts elements from 0. The million brackets must meet a depth limit
  // before recursion exhausts the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"count":"7"})", "count: integer expected, got string"},
      {R"({"count":1.5})", "count: integer from"},
      {R"({"count":2147483648})", "count: integer from"},
      {R"({"size":18446744073709551615})", "size: integer from"},
      {R"({"size":1e300})", "size: integer from"},
      {R"({"crc":-1})", "crc: integer from 0"},
      {R"({"rate":1e300})", "rate: number out of range"},
      {R"({"flag":1})", "flag: boolean expected"},
      {R"({"tags":[]})", "tags: object expected"},
      {R"({"children":[{},{"name":4}]})", "children: 1: name: string expected"},
      {"[]", "object expected"},
      {"null", "got null"},
      {"", "parse error"},
      {"{} {}", "parse error"},
      {std::string(1'000'000, '['), "nested too deeply"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { FromJson<Node>(each.first); },
                ThrowsMessage<FormatError>(HasSubstr(each.second)));
  }
}

TEST(JsonTest, BracketsInTextsAndInvalidUtf8AreHarmless) {
  // A depth check has to skip strings and know that an escaped quote does not end one; otherwise
  // these 500 brackets would count as nesting.
  std::string brackets(500, '[');
  EXPECT_EQ(FromJson<std::string>("\"\\\"" + brackets + "\""), "\"" + brackets);
  EXPECT_EQ(FromJson<std::string>("\"a\xFF\""), "a\uFFFD");
  EXPECT_EQ(ToJson(std::string("a\xFF")), "\"a\uFFFD\"");
}

using JsonHelperTest = EngineTest;

TEST_F(JsonHelperTest, OnlyOneHelperGoesByTheLogLevel) {
  EXPECT_EQ(JsonHelper::ToObject<std::vector<int>>("[1]"), std::vector{1});
  EXPECT_FALSE(JsonHelper::ToObject<Node>("1"));
  EXPECT_TRUE(TakeError("FormatError"));

  GameDebug::SetLogLevel(0);
  EXPECT_FALSE(JsonHelper::ToObject<Node>("true"));
  EXPECT_FALSE(JsHelper::ToObject<Node>("[]"));
  // "got array" can only stem from the JsHelper call, which therefore still reports at level 0.
  EXPECT_TRUE(TakeError("got array"));
}

}  // namespace
}  // namespace skiff
