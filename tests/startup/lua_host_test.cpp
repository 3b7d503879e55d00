/*
 * Runs the Lua host through whole engine lives and checks what reaches the script and what the
 * script can call. Most scripts append to the global `story`, which the C++ side compares after
 * stepping frames or raising engine events. BootScript puts the main script in place, but its
 * functions run only once frames are stepped, so a test can still prepare objects and globals in
 * between.
 */
#include "core/files/file_helper.h"
#include "engine/content/object_template.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "startup/boot_fixture.h"
#include "startup/host/utils.h"
#include "toolkit/text/ui_label.h"

namespace skiff {
namespace {

using testing::HasSubstr;

class LuaHostTest : public BootFixture {
 protected:
  static Value Run(const std::string& code) { return LuaMain::Instance()->luaState()->Run(code); }
  // Reads and empties the story in one go, so each expectation covers only what happened since the
  // last one.
  static std::string Story() { return Run("local told = story story = '' return told").text(); }
};

// Goes in front of a main script in the same chunk, which is why `note` can be local while `story`
// must be global for `Story` to reach it. note "late" called with 0.25 adds "late(0.25) ".
// Functions are written as "f", since their addresses differ from run to run.
constexpr char kNote[] = R"lua(
  story = ""
  local function note(name)
    return function(...)
      local values = {...}
      for i, value in ipairs(values) do values[i] = type(value) == "function" and "f" or tostring(value) end
      story = story .. name .. "(" .. table.concat(values, ",") .. ") "
    end
  end
)lua";

TEST_F(LuaHostTest, TheFourFunctionsAndTheApplicationEventsArrive) {
  ASSERT_TRUE(BootScript(std::string(kNote) + R"lua(
    assert(require("cjson").decode("[1]")[1] == 1 and require("protobuf.c").encode)
    local events = GameEventHandler.Instance
    events:SetApplicationPauseCallback(note "paused")
    events:SetApplicationFocusCallback(note "focus")
    events:SetClickCallback(note "click")
    events:SetApplicationQuitCallback(function(self)
      events:CallApplicationQuit()
      GameEventHandler.CallApplicationQuit()
      print("quit with a " .. type(self))
    end)
    return {start = note "start", update = note "update", lateupdate = note "late", pause = note "pause"}
  )lua"));
  EXPECT_EQ(Story(), "");
  Step(1, 0.25);
  EXPECT_EQ(Story(), "start() update(0.25) late(0.25) ");

  // Pausing reaches only the event callback. On resuming, the script's own `pause` comes first,
  // with the seconds away by the wall clock, and then the event. The pattern takes 90.4 as well as
  // 90.5, because subtracting two large times can land just below.
  engine().SetPaused(true);
  clock->SetUnix(clock->Unix() + 90.5);
  engine().SetPaused(false);
  engine().SetFocused(false);
  EXPECT_THAT(
      Story(),
      testing::ContainsRegex(
          R"(^paused\(true\) pause\(false,90\.[45][0-9]*\) paused\(false\) focus\(false\) $)"));

  GameLoading::ShowError("click me");
  ASSERT_TRUE(Press("simple_OKButton"));
  EXPECT_THAT(Story(), HasSubstr("click(simple_OKButton (SceneObject))"));
  // The quit callback prints last, so the line appears only if both nested CallApplicationQuit
  // calls return. It also shows that the callback's first argument is a function.
  Quit();
  EXPECT_TRUE(Logged("quit with a function"));
}

TEST_F(LuaHostTest, AResumeWithoutAPauseReportsNoTime) {
  // The pause comes before the script exists, so the host has no starting time to subtract and
  // must report 0.
  engine().SetPaused(true);
  ASSERT_TRUE(BootScript(std::string(kNote) + "return {pause = note 'pause'}"));
  engine().SetPaused(false);
  EXPECT_EQ(Story(), "pause(false,0) ");
}

TEST_F(LuaHostTest, AFailedStartLeavesOnlyTheLateFrame) {
  ASSERT_TRUE(BootScript(std::string(kNote) + R"lua(
    return {start = function() error("no start") end, update = note "update", lateupdate = note "late"}
  )lua"));
  // After the error in `start`, `update` stays silent, while `lateupdate` still runs in both
  // frames.
  Step(2, 0.25);
  EXPECT_EQ(Story(), "late(0.25) late(0.25) ");
  EXPECT_TRUE(TakeError("no start"));
}

TEST_F(LuaHostTest, ABadMainIsLoggedAndAScriptMayDestroyItsHost) {
  ASSERT_TRUE(BootScript("return 1"));
  Step(2);
  EXPECT_TRUE(TakeError("main must return a table"));

  // A fresh engine is needed, since the first one has already taken up the bad main.
  Relaunch();
  // The host goes away in the middle of its own call to `start`, and the frames after that must
  // cope without it.
  ASSERT_TRUE(BootScript(
      "return {start = function() Object.DestroyNow(SceneObject.Find('GameRoot')) end}"));
  Step(2);
  EXPECT_FALSE(LuaMain::Instance());
}

// The host's frame call comes before that of a mover that the scripts add later.
TEST_F(LuaHostTest, AMoveOrderedFromUpdateStartsInTheNextFrame) {
  ASSERT_TRUE(BootScript(R"lua(
    story = ""
    local frame = 0
    return {
      start = function()
        mover = agent.sceneObject:AddComponent(NavMeshAgentMoveHandler)
        mover.onStart = function() story = story .. "S" end
        mover.onUpdate = function() story = story .. "u" end
        mover.onFinish = function() story = story .. "F" end
      end,
      update = function()
        frame = frame + 1
        story = story .. "|"
        if frame == 2 then mover:SetDestination {6, 0, 0} story = story .. "o" end
      end,
    }
  )lua"));
  // The ground reaches from -10 to 10, so both ends of the walk, -6 and 6, lie on it.
  Instantiate(ParseTemplate(R"({"name": "Yard", "components": [{"type": "NavMeshSurface"}],
      "children": [{"name": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20],
                    "components": [{"type": "BoxCollider"}]}]})"));
  auto& agent = SceneObject::New("Walker").AddComponent<NavMeshAgent>();
  agent.speed = 4;
  agent.transform().SetPosition({-6, 0, 0});
  // `start` reads this global, so it must be set before the first step.
  LuaMain::Instance()->luaState()->SetGlobal("agent", ToValue(&agent));

  // Each bar is one frame. The order is given in frame 2 ("|o"), the move starts in frame 3 ("|S")
  // and the first moving update falls in frame 4 ("|u").
  Step(4);
  EXPECT_EQ(Story(), "||o|S|u");
  // Twelve units at speed 4 take about 3 s, or 12 frames of 0.25 s, so 16 are enough. The finish
  // must come in the same frame as the last "u", with nothing but bars after it.
  Step(16, 0.25);
  EXPECT_THAT(Story(), testing::MatchesRegex(R"((\|u)+F\|*)"));
}

TEST_F(LuaHostTest, UtilsAnswersTheScripts) {
  source.Write("pack.json", R"({"version": 7, "svnVersion": 321})");
  // The explicit length keeps the zero byte and what follows it; from the literal alone the string
  // would end at "a".
  source.Write("scripts/p.pb", std::string("a\0b", 3));
  // The first three parts come from here and the fourth from the pack's version, giving 1 18 0 7.
  Host::Current().application_version = "1.18.0.x";
  ASSERT_TRUE(BootScript("return {}"));
  // `not pcall` marks calls that must raise an error, as opposed to those that answer nil.
  // ReflectSetProperty converts by the named type: the text "4.0" becomes the integer 4 and the
  // number 12 the text "12". ReleaseHostObjects accepts mixed tables, passing over the 1 and
  // releasing the object under a string key.
  Run(R"lua(
    assert(table.concat({Utils.GetResVersion()}, " ") == "1 18 0 7" and Utils.GetSvnVersion() == 321)
    assert(Utils.GetCurResVersion() == -1 and Utils.GetPlatformTypeId() == 1 and Utils.GetAppID() == 40)
    assert(not pcall(Utils.GetAppVersion) and not pcall(Utils.UpdateCNDRes))
    assert(Utils.GetNetworkType() == nil and Utils.GetWifiSignal() == 0)

    assert(Utils.ByteToString(Utils.StringToByte(Utils.LoadProto("p.pb"))) == "a\0b")
    assert(Utils.LoadProto("none.pb") == nil and not pcall(Utils.LoadProto, "p.pb", 1))
    assert(Utils.NewGuid():match("^" .. ("x"):rep(8):gsub("x", "%%x") .. "%-%x+%-4%x+%-[89ab]%x+%-%x+$"))
    assert(#Utils.NewGuid() == 36 and Utils.NewGuid() ~= Utils.NewGuid())

    local object, other = SceneObject("Thing"), SceneObject("Other")
    Utils.ReflectSetProperty(object, "layer", "4.0", "integer")
    Utils.ReflectSetProperty(object, "name", 12, "string")
    assert(Utils.ReflectGetProperty(object, "layer") == 4 and object.name == "12")
    assert(not pcall(Utils.ReflectGetProperty, object, "nothing"))

    Object.DestroyNow(object)
    assert(Utils.IsObjectExist(other) and not Utils.IsObjectExist(object))
    assert(not Utils.IsObjectExist(nil) and not Utils.IsObjectExist(Utils.StringToByte("")))
    Utils.ReleaseHostObjects({1, kept = other})
    assert(not pcall(function() return other.name end))

    Utils.InitDebugConsole()
    Utils.ShowLuaObjectInfo()
  )lua");
  // The console's label is read only after a frame has passed over the new text.
  Step();
  EXPECT_THAT(SceneObject::Find("DebugConsole/Lines")->GetComponent<UILabel>()->text(),
              HasSubstr("LuaObjectPool count  "));

  // This only requests the quit, so the engine is still there to be asked.
  Utils::RestoreGameRes();
  EXPECT_TRUE(engine().quit_requested());
  EXPECT_FALSE(FileHelper::IsExist(data / "script"));
}

}  // namespace
}  // namespace skiff
