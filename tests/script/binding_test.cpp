/*
 * Binds a small component, a struct and an enum to Lua as static objects, then drives them from
 * script snippets and checks the results from both sides. The fixture first makes a scene object
 * named Thing with a Probe on it, and leaves them in the Lua globals `object` and `probe` that the
 * snippets use. A snippet either asserts inside Lua or fails on purpose, and then `ErrorOf` gives
 * the message to compare. Later tests turn to lifetime: destroyed objects, dropped callbacks, and
 * separate Lua states that close early or load scripts from a source.
 */
#include <map>

#include "engine/reflect/describe.h"
#include "engine/scene/scene_object.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The gap matters: 2 lies between the members but is none of them, and the mistakes test expects
// it to be refused.
enum class Mood { Calm = 1, Cross = 4 };

struct Note : Shared {
  std::string text;
};

struct Probe : Component {
  int count = 0;
  Mood mood = Mood::Calm;
  Color tint;
  std::function<int(int)> transform_number;
  Callback callback;
  std::vector<std::shared_ptr<Note>> notes;
};

const auto kMood =
    DescribeEnum<Mood>("Probe.Mood", "", {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});

const auto kNote = Describe<Note>("Note", "")
                       .Static("New()", [] { return std::make_shared<Note>(); })
                       .Stored("text", &Note::text);

// `Add` gives back the new count, so one call checks both the result and the stored field.
// `Divide` returns a pair, which Lua receives as two results. `ExactCount` makes `Echo()` an error
// while `Echo(nil)` is still accepted. The three `Kind` entries share a name and are told apart by
// the type and number of their arguments. `Hidden` is a `Message`, not a `Method`, and scripts
// must not find it.
const auto kProbe =
    Describe<Probe, Component>("Probe", "")
        .Stored("count", &Probe::count)
        .Stored("mood", &Probe::mood)
        .Stored("tint", &Probe::tint)
        .Stored("notes", &Probe::notes)
        .Property("transformNumber", &Probe::transform_number)
        .Property("callback", &Probe::callback)
        .Method("Add(amount)", [](Probe& self, int amount) { return self.count += amount; })
        .Method("Fire()", [](Probe& self) { return self.callback(self.count); })
        .Method("Fail()", [](Probe&) { throw std::runtime_error("it broke"); })
        .Message("Hidden()", [](Probe&) {})
        .Static("Divide(a, b)", [](int64_t a, int b) { return std::pair(a / b, a % b); })
        .Static("Echo(text)", [](std::optional<std::string> text) { return text; })
        .ExactCount()
        .Static("Kind(number)", [](double) { return "number"; })
        .Static("Kind(text)", [](const std::string&) { return "text"; })
        .Static("Kind(text, more)", [](const std::string&, bool) { return "two"; })
        .Static("Scores(scores)", [](const std::map<std::string, int>& scores) { return scores; })
        .StaticVariable("limit", []() -> int& { return Slot<int>(); })
        .Constant("NAME", "probe");

class BindingTest : public ScriptTest {
 protected:
  BindingTest() { Run("object = SceneObject('Thing'); probe = object:AddComponent(Probe)"); }

  // Gives the very component the script holds, so C++ can call a function that Lua has just
  // assigned to it.
  Probe& probe() { return Eval<Probe&>("probe"); }
};

// The dividend 2^52 + 1 doesn't fit in 32 bits, so it shows that `int64_t` arrives whole: half is
// 2^51, remainder 1. "a\0b" shows that text isn't cut at a zero byte. In "#FF000000" the last pair
// is alpha, hence Color(1, 0, 0, 0). A plain table in `notes` becomes a new Note, while an
// existing Note keeps its identity.
TEST_F(BindingTest, ValuesCrossInBothDirections) {
  Run(R"lua(
    assert(probe:Add(2) == 2 and probe.count == 2)
    assert(object:GetComponent("Probe") == probe and probe.sceneObject == object)
    assert(probe.name == "Thing" and object:GetComponent(Note) == nil)

    local quotient, remainder = Probe.Divide(2 ^ 52 + 1, 2)
    assert(quotient == 2 ^ 51 and remainder == 1)
    assert(Probe.Echo("a\0b") == "a\0b" and Probe.Echo(nil) == nil)
    assert(Probe.Scores({ann = 3}).ann == 3)
    assert(Probe.Kind(1) == "number" and Probe.Kind("") == "text" and Probe.Kind("", true) == "two")

    Probe.limit = 7
    assert(Probe.limit == 7 and Probe.NAME == "probe")
    probe.mood = "Cross"
    assert(probe.mood == Probe.Mood.Cross)
    probe.tint = "#FF000000"
    assert(probe.tint == Color(1, 0, 0, 0))

    local note = Note()
    probe.notes = {note, {text = "from a table"}}
    assert(probe.notes[1] == note and probe.notes[2].text == "from a table")
  )lua");
  // `StaticVariable` was given a function that returns a reference, so the script's assignment of
  // 7 lands in the C++ slot itself.
  EXPECT_EQ(Slot<int>(), 7);
}

// (1, 2, 3) * 2 is (2, 4, 6), less (0, 0, 1) is (2, 4, 5). Two turns of 45 degrees about y add up
// to 90, which swings forward from +z to +x. The rotations are compared by distance because their
// sines and cosines are rounded.
TEST_F(BindingTest, VectorsHaveTheirArithmetic) {
  Run(R"lua(
    local place = object.transform
    place.position = Vector3(1, 2, 3) * 2 - Vector3(0, 0, 1)
    assert(place.position == Vector3(2, 4, 5), tostring(place.position))
    place.localScale = {2, 2, 2}
    assert(place.localScale:Length() == math.sqrt(12))

    place.rotation = Quaternion.Euler(0, 45, 0) * Quaternion.Euler(0, 45, 0)
    assert(Vector3.Distance(place.forward, Vector3(1, 0, 0)) < 1e-5)
    assert(Vector3.Distance(place.rotation * Vector3(0, 0, 1), place.forward) < 1e-5)
    assert(Color.Lerp(Color(0, 0, 0), Color(1, 1, 1), 0.5) == Color(0.5, 0.5, 0.5, 1))
  )lua");
}

// Every snippet here must fail, and only a fragment of its message is compared. A string such as
// '1' isn't turned into a number, 1e10 is beyond a 32-bit int, and 0/0 is NaN. The table that
// contains itself fails at its first value, which is a table and not a number. The `string.dump`
// row feeds compiled code to `loadstring`, and `assert` raises the refusal it returns.
TEST_F(BindingTest, MistakesAreErrorsThatSayWhere) {
  const std::pair<const char*, const char*> kCases[] = {
      {"probe:Add('1')",
       "test:1: Probe.Add: bad argument #1 'amount': number expected, got string"},
      {"probe:Add(1e10)", "'amount': 10000000000 is out of range"},
      {"probe:Add(0/0)", "out of range"},
      {"probe.Add(1)", "Probe.Add: bad self: Probe expected, got number (methods are called with"},
      {"probe.Add(object, 1)", "bad self: Probe expected, got SceneObject"},
      {"probe.Add(io.stdout, 1)", "bad self"},
      {"probe:Fail()", "Probe.Fail: it broke"},
      {"probe:Hidden()", "Probe has no member 'Hidden'"},
      {"probe.cuont = 1", "Probe has no property 'cuont'"},
      {"probe.mood = 2", "test:1: Probe.mood: 2 is not a member of Probe.Mood"},
      {"object.path = ''", "SceneObject.path is read-only"},
      {"object.transform.position = Vector3(0/0, 0, 0)", "a finite Vector3 expected"},
      {"Probe.Echo()", "1 arguments expected, got 0"},
      {"Probe.Kind({})", "invalid arguments to method: Probe.Kind"},
      {"local t = {} t.t = t Probe.Scores(t)", "number expected"},
      {"object:AddComponent('Nothing')", "no class named Nothing"},
      {"object:AddComponent(Transform)", "not a component that can be added"},
      {"Object.Destroy(object.transform)", "goes only with its scene object"},
      {"require 'ffi'", "module 'ffi' not found"},
      {"assert(loadstring(string.dump(function() end)))", "wrong mode"},
  };
  for (auto [code, message] : kCases) EXPECT_THAT(ErrorOf(code), HasSubstr(message)) << code;
}

TEST_F(BindingTest, DestroyedAndReleasedObjectsAreErrors) {
  Run("other = SceneObject('Other'); note = Note(); Object.Destroy(object); step()");
  EXPECT_THAT(ErrorOf("return probe.count"),
              AllOf(HasSubstr("Probe.count"), HasSubstr("destroyed")));
  EXPECT_THAT(ErrorOf("other.transform:SetParent(object)"),
              AllOf(HasSubstr("'parent'"), HasSubstr("destroyed")));

  lua().Release(lua().GetGlobal("note"));
  lua().Release(lua().GetGlobal("other"));
  EXPECT_THAT(ErrorOf("return note.text"), HasSubstr("released"));
  EXPECT_THAT(ErrorOf("return other.name"), HasSubstr("released"));
  // Releasing cut off only the script's value. The scene object lives on, and finding it by name
  // gives a value that works.
  EXPECT_EQ(Eval<std::string>("SceneObject.Find('Other').name"), "Other");
}

// The first callback clears `probe.callback` while it is itself running, so the call must keep the
// function alive until it returns. The count is still 0, so it gives 1. The second one raises an
// error, which `Fire` doesn't pass on: the script gets nil and the error goes to the log.
TEST_F(BindingTest, CallbacksRunFromCoroutinesAndTheirErrorsAreLogged) {
  Run(R"lua(
    local function double(n) return n * 2 end
    probe.transformNumber = double
    assert(probe.transformNumber == double)

    probe.callback = function(count) probe.callback = nil return count + 1 end
    assert(coroutine.wrap(function() return probe:Fire() end)() == 1)

    function misbehave() error("bad luck") end
    probe.callback = function() misbehave() end
    assert(probe:Fire() == nil)
  )lua");
  EXPECT_EQ(probe().transform_number(21), 42);
  // The logged text has to include a traceback, since the function's name isn't in the error
  // message itself.
  EXPECT_TRUE(Logged("in function 'misbehave'"));
  EXPECT_TRUE(TakeError("bad luck"));

  // The callback fires itself without end. The recursion has to finish as a reported Lua error and
  // not exhaust the native stack.
  Run("probe.callback = function() probe:Fire() end; probe:Fire()");
  EXPECT_TRUE(TakeError("stack overflow"));
}

TEST_F(BindingTest, DroppedFunctionsAndObjectsAreLetGo) {
  // Collects first, so that garbage from the set-up isn't part of the counts taken as the
  // baseline.
  Run("collectgarbage()");
  LuaState::Counts before = lua().counts();
  Run("for i = 1, 100 do probe.callback = function() return i end; Note() end; probe.callback = "
      "nil");
  // Each closure captures its own `i`, so 100 separate functions were assigned and replaced. The
  // counts are compared only after this release and another full collection.
  lua().ReleaseDropped();
  Run("collectgarbage()");
  EXPECT_EQ(lua().counts().functions, before.functions);
  EXPECT_EQ(lua().counts().handles, before.handles);
}

TEST_F(BindingTest, TheDebugLibraryDoesNotReachRawMemory) {
  // Calls whatever C functions are on the stack with a wrong kind of object, overwrites an upvalue
  // of `Add`, and runs a note's finalizer twice by hand. `Add` must still work, and reading the
  // finalized note must be an error.
  Run(R"lua(
    for level = 1, 10 do
      local frame = debug.getinfo(level, "fS")
      if frame and frame.what == "C" then frame.func(io.stdout) end
    end
    debug.setupvalue(probe.Add, 1, nil)
    probe:Add(1)

    note = Note()
    for _ = 1, 2 do debug.getmetatable(note).__gc(note) end
    assert(not pcall(function() return note.text end))
  )lua");
  EXPECT_EQ(LuaState::HeldObjects().size(), 2u);
}

TEST_F(BindingTest, AStateCanCloseUnderItsOwnScript) {
  auto state = std::make_unique<LuaState>();
  // The lambda holds `state` by reference, so calling `close()` destroys the state while one of
  // its own functions is still running.
  state->SetGlobal("close", ToValue(std::function<void()>([&] { state.reset(); })));
  Callback function = FromValue<Callback>(state->Run("return function() close() return 1 end"));
  // The running call still finishes and gives its 1. Later calls find no state and give nil
  // instead of throwing.
  EXPECT_EQ(function().number(), 1);
  EXPECT_TRUE(function().is_nil());
}

TEST_F(BindingTest, ScriptsComeFromTheSource) {
  struct Source : ScriptSource {
    // Names arrive without an extension and with slashes: both `require('a.b')` and
    // `dofile('a/b.lua')` ask for "a/b". Each gives 2, hence the logged sum of 4.
    std::optional<Bytes> ReadFile(const std::string& name) override {
      if (name == "main")
        return "print('sum', require('a.b') + dofile('a/b.lua')) return {go = print, no = 1}";
      if (name == "a/b") return "return 2";
      if (name == "broken") return "return +";
      return std::nullopt;
    }
    std::string FindFileError(const std::string&) override { return " (nowhere)"; }
  } source;
  LuaState state(&source);

  std::vector<Callback> functions = state.RunModule("main", {"go", "no"});
  EXPECT_TRUE(Logged("sum\t4"));
  // `no` is the number 1 and not a function, so its place in the result is kept by an empty
  // callback.
  EXPECT_TRUE(functions[0] && !functions[1]);
  auto fails_with = [](const char* text) {
    return testing::ThrowsMessage<ScriptError>(HasSubstr(text));
  };
  EXPECT_THAT([&] { state.RunFile("x"); }, fails_with("cannot open x: No such file or directory"));
  EXPECT_THAT([&] { state.Run("require 'broken'"); }, fails_with("broken.lua:1:"));
  EXPECT_THAT([&] { state.RunModule("a/b", {}); }, fails_with("must return a table"));
  EXPECT_EQ(Eval<std::string>("require('cjson').encode({1, 'a'})"), R"([1,"a"])");
}

}  // namespace
}  // namespace skiff
