/*
 * Checks the Lua protobuf module against protoc, which serves both as the compiler of the schemas
 * and as the reference encoder. The fixture writes two schemas to a folder, has protoc turn them
 * into a descriptor set, and passes that to Lua as the global `descriptors`. Loading the module
 * registers no types, so each test calls `pb.register` before it encodes or decodes.
 */
#include "engine/base/files.h"
#include "script/protobuf/protobuf_module.h"
#include "support/process.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::HasSubstr;

// With proto2, an absent field can be told from a zero one. `level` has a stated default, `gold`
// and `rank` have none, and `name` must be present.
constexpr char kOld[] = R"(
  syntax = "proto2";
  package old;
  enum Rank { LOW = 1; HIGH = 2; }
  message Hero {
    required string name = 1;
    optional int32 level = 2 [default = 5];
    optional int32 gold = 3;
    optional Rank rank = 4;
    repeated int32 slots = 5;
  }
)";

// `children` and `next` hold the message's own type, which lets the error cases build messages
// that are nested without end or grow very large.
constexpr char kNew[] = R"(
  syntax = "proto3";
  package game;
  import "old.proto";
  enum Color { NONE = 0; RED = 1; }
  message All {
    int32 i32 = 1; uint32 u32 = 2; sint64 i64 = 3; fixed64 u64 = 4;
    float f = 5; double d = 6; bool flag = 7; string text = 8; bytes data = 9;
    Color color = 10;
    repeated int64 numbers = 11;
    repeated old.Hero heroes = 12;
    map<string, Color> colors = 13;
    map<int64, All> children = 14;
    oneof choice { int32 left = 15; string right = 16; }
    All next = 17;
  }
)";

class Protobuf : public ScriptTest {
 protected:
  Protobuf() {
    data.Write("old.proto", kOld);
    data.Write("new.proto", kNew);
    lua().Preload("protobuf.c", OpenProtobuf);
    // Without `--include_imports` the set would describe new.proto alone, and old.proto, which it
    // needs, would be absent.
    SetGlobal("descriptors", Descriptors({"--include_imports", "new.proto"}));
    Run("pb = require 'protobuf.c'");
  }

  Bytes Protoc(std::vector<std::string> arguments, BytesView input = {}) {
    // Puts the command and the import folder in front, so callers can name schema files relative
    // to that folder.
    arguments.insert(arguments.begin(), {"protoc", "-I", data.path()});
    return OutputOf(arguments, input);
  }

  // Each call overwrites the same set.pb, so the bytes are read back before returning.
  Bytes Descriptors(std::vector<std::string> arguments) {
    arguments.push_back("-o" + data / "set.pb");
    Protoc(arguments);
    return ReadFile(data / "set.pb");
  }
};

// The bytes are compared exactly, so order counts: the Lua tables give the map keys in another
// order than protoc's text, yet must encode alike. `left` and the second hero's `level` are 0 but
// still written, because their presence is tracked. Lua numbers are exact only up to 2^53, so 2^53
// + 1 travels as decimal text in both directions.
TEST_F(Protobuf, AgreesWithProtocBothWays) {
  const Bytes theirs = Protoc({"--encode=game.All", "new.proto"}, R"(
    i32: -1 u32: 4294967295 i64: -9223372036854775808 u64: 18446744073709551615
    f: 1.5 d: 0.1 flag: true text: "你好" data: "\000\377" color: RED
    numbers: [9007199254740992, 9007199254740993, -3]
    heroes { name: "Ada" level: 5 rank: HIGH slots: [1, 2] } heroes { name: "" level: 0 }
    colors { key: "a" value: RED } colors { key: "b" value: NONE } colors { key: "c" value: 7 }
    children { key: -2 value { i32: 4 } } children { key: 9007199254740993 value {} }
    left: 0
  )");
  SetGlobal("theirs", theirs);
  Run(R"(
    pb.register(descriptors)
    ours = pb.encode("game.All", {
      i32 = -1, u32 = 4294967295, i64 = "-9223372036854775808", u64 = "18446744073709551615",
      f = 1.5, d = 0.1, flag = true, text = "你好", data = "\0\255", color = 1,
      numbers = {2^53, "9007199254740993", "-3"},
      heroes = {{name = "Ada", level = 5, rank = "HIGH", slots = {1, 2}}, {name = "", level = 0}},
      colors = {c = 7, b = "NONE", a = "RED"},
      children = {["9007199254740993"] = {}, [-2] = {i32 = 4}},
      left = 0,
    })

    local all = pb.decode("game.All", theirs)
    assert(all.i64 == "-9223372036854775808" and all.u64 == "18446744073709551615")
    assert(all.numbers[1] == 2^53 and all.numbers[2] == "9007199254740993" and all.numbers[3] == -3)
    assert(all.color == "RED" and all.colors.c == 7 and all.heroes[1].rank == "HIGH")
    assert(all.children[-2].i32 == 4 and all.left == 0 and all.right == nil)
    again = pb.encode("game.All", all)
  )");
  EXPECT_EQ(Eval<Bytes>("ours"), theirs);
  // Encoding the decoded table again shows that decoding lost nothing, including the unknown color
  // 7, which stayed a number.
  EXPECT_EQ(Eval<Bytes>("again"), theirs);
}

TEST_F(Protobuf, FillsInWhatDidNotArrive) {
  Run(R"(
    pb.register(descriptors)
    local all = pb.decode("game.All", "")
    assert(all.i32 == 0 and all.text == "" and all.flag == false and all.color == "NONE")
    assert(#all.numbers == 0 and next(all.colors) == nil and all.next == nil and all.left == nil)
    local hero = pb.decode("old.Hero", "\10\0")
    assert(hero.level == 5 and hero.gold == nil and hero.rank == nil)
  )");
}

TEST_F(Protobuf, ErrorsNameTheirCause) {
  Run("pb.register(descriptors) function all(t) return pb.encode('game.All', t) end");
  // Paths in the module's own messages count from 1, as Lua does, but the list of missing required
  // fields counts from 0. In the damaged input, 66 is field 8 with a length, (8 << 3) | 2, which
  // promises 5 bytes where 2 follow. The "too large" row doubles a megabyte at each of 40 levels,
  // so it must be stopped before it is written out.
  const std::pair<const char*, const char*> cases[] = {
      {"pb.encode('game.Nope', {})", "unknown message type 'game.Nope'"},
      {"all()", "game.All: expected table, got nil"},
      {"all{txet = ''}", "no field 'txet'"},
      {"all{1}", "not a field name"},
      {"all{heroes = {{name = 'a'}, {name = 1}}}",
       "All.heroes[2].name: expected string, got number"},
      {"all{heroes = {{}}}", "missing required fields: heroes[0].name"},
      {"all{heroes = {{name = 'a', rank = 3}}}", "old.Rank has no member '3'"},
      {"all{colors = {a = 'BLUE'}}", "colors[a]: game.Color has no member 'BLUE'"},
      {"all{children = {x = {}}}", "children[x]: 'x' is not a decimal number"},
      {"all{numbers = {1, nil, 3}}", "numbers[2]: expected number, got nil"},
      {"all{i32 = 2^31}", "i32: 2147483648 is out of range"},
      {"all{u64 = -1}", "out of range"},
      {"all{i32 = 0/0}", "not whole"},
      {"all{i64 = 2^60}", "decimal text"},
      {"all{u64 = '18446744073709551616'}", "not a decimal number in range"},
      {"all{text = '\\255'}", "not UTF-8"},
      {"all{left = 1, right = ''}", "another field of 'choice'"},
      {"local t = {} t.next = t all(t)", "nested too deeply"},
      {"local t = {data = ('x'):rep(1e6)} for i = 1, 40 do t = {children = {t, t}} end all(t)",
       "too large"},
      {"pb.decode('game.All', '\\66\\5ab')", "game.All: the bytes are damaged"},
      {"pb.decode('old.Hero', '')", "missing required fields: name"},
      {"pb.decode('game.All')", "string expected"},
      {"pb.register('nonsense')", "not a descriptor set"},
  };
  for (const auto& [code, error] : cases) EXPECT_THAT(ErrorOf(code), HasSubstr(error)) << code;
}

TEST_F(Protobuf, TypesBelongToTheLuaStateAndNeedTheirImports) {
  SetGlobal("without_import", Descriptors({"new.proto"}));
  EXPECT_THAT(ErrorOf("pb.register(without_import)"), HasSubstr("old.proto"));
  // The same incomplete set is accepted once old.proto is known, even though its types are
  // registered already. Clearing `package.loaded` opens the module afresh, and the types are still
  // there. In the result, 56 is field 7 as a varint, 7 << 3, and 1 is true.
  Run(R"(
    pb.register(descriptors)
    pb.register(without_import)
    package.loaded["protobuf.c"] = nil
    assert(require("protobuf.c").encode("game.All", {flag = true}) == "\56\1")
  )");

  // A second state has the module but none of the first one's types, so even an empty message
  // can't be encoded.
  LuaState other;
  other.Open(OpenProtobuf, "protobuf.c");
  EXPECT_THROW(other.Run("require('protobuf.c').encode('game.All', {})"), ScriptError);
}

}  // namespace
}  // namespace skiff
