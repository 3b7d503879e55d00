/*
 * Drives a SceneRunTool against a test host whose Lua functions write their names and arguments
 * into `story`. The tool exists from the fixture's construction, while each test chooses when to
 * call StartHost, so calls without a host can be tried too. Settings changed on the tool are
 * expected in the story after a step or a call to Test.
 */
#include "startup/host/scene_run_tool.h"

#include "engine/content/object_template.h"
#include "startup/boot_fixture.h"
#include "startup/host/test_lua_main.h"

namespace skiff {
namespace {

class SceneRunToolTest : public BootFixture {
 protected:
  // Leaves the host with `start` called once and two updates counted. A function called without an
  // argument is written with empty brackets.
  void StartHost() {
    source.Write("scripts/testmain.lua", R"lua(
      story, frames, testmain = "", 0, {}
      for _, name in ipairs {"start", "AddScene", "SetSceneItemLen", "SetSceneRunSpeed",
                             "StartTestScene", "OutPut"} do
        testmain[name] = function(value) story = story .. name .. "(" .. (value or "") .. ") " end
      end
      function testmain.update() frames = frames + 1 end
      return testmain
    )lua");
    // The host reads the archive from where a start-up would have put it.
    Pack::MakePackage({source.path()}, {}, data.path());
    NewKeptComponent<TestLuaMain>("Host");
    Step(2);
  }

  static Value Run(const std::string& code) {
    return TestLuaMain::Instance()->luaState()->Run(code);
  }
  static std::string Story() { return Run("local told = story story = '' return told").text(); }

  Ref<SceneRunTool> tool = &SceneObject::New("Tool").AddComponent<SceneRunTool>();
};

TEST_F(SceneRunToolTest, ItSetsTheSceneUpAndPassesOnEachChangeOfSpeed) {
  // With no host both calls must pass quietly; a logged error would fail the test at its end.
  tool->Test();
  tool->OutPut();
  StartHost();
  EXPECT_EQ(Story(), "start() ");
  EXPECT_EQ(Run("return frames").number(), 2);

  // The step before Test passes nothing on. Test then sends the speed itself, and the next step
  // does not repeat it.
  tool->speed = 2;
  Step();
  tool->Test();
  Step();
  EXPECT_EQ(Story(), "AddScene(1000) SetSceneItemLen(100) SetSceneRunSpeed(2) StartTestScene() ");

  // Host and tool both outlive the replaced scene. The new speed is sent once over three frames,
  // and a mapId of 0 makes Test do nothing.
  Scenes::Load("Map", ParseTemplate(R"({"name": "Map"})"), Scenes::Mode::Replace);
  tool->speed = 5;
  Step(3);
  tool->OutPut();
  tool->mapId = 0;
  tool->Test();
  EXPECT_EQ(Story(), "SetSceneRunSpeed(5) OutPut() ");
}

TEST_F(SceneRunToolTest, AMissingFunctionIsLogged) {
  StartHost();
  // Both a missing function and a value that is not a function count as errors.
  Run("story = '' testmain.SetSceneItemLen = nil testmain.OutPut = 3");
  tool->Test();
  tool->OutPut();
  EXPECT_EQ(Story(), "AddScene(1000) SetSceneRunSpeed(1) StartTestScene() ");
  EXPECT_TRUE(TakeError("testmain.SetSceneItemLen"));
  EXPECT_TRUE(TakeError("testmain.OutPut"));

  // Without SetSceneItemLen the other calls went on, but without AddScene nothing after it is
  // called.
  Run("testmain.AddScene = nil");
  tool->Test();
  EXPECT_EQ(Story(), "");
  EXPECT_TRUE(TakeError("testmain.AddScene"));
}

TEST_F(SceneRunToolTest, AnotherHostGivesWayToTheTestHost) {
  StartHost();
  // Destroying a refused host must not clear the instance that the running one holds.
  Run(R"lua(
    for _, kind in ipairs {"TestLuaMain", "LuaMain"} do
      local object = SceneObject.New("second " .. kind)
      object:AddComponent(kind)
      Object.DestroyNow(object)
    end
  )lua");
  EXPECT_TRUE(
      Logged("TestLuaMain.Instance already exist, on Host: the TestLuaMain added to second"));
  EXPECT_TRUE(Logged("TestLuaMain.Instance already exist, on Host: the LuaMain added to second"));
  // The line says where the running host is now.
  Run(R"lua(
    SceneObject.Find("Host").name = "Moved"
    SceneObject.New("third"):AddComponent("TestLuaMain")
  )lua");
  EXPECT_TRUE(
      Logged("TestLuaMain.Instance already exist, on Moved: the TestLuaMain added to third"));
  EXPECT_TRUE(TakeError("removes itself"));
  EXPECT_EQ(FindComponents<LuaHost>().size(), 1u);
  EXPECT_EQ(LuaMain::Instance(), nullptr);

  Step();
  // Two frames from StartHost and one here: the refused hosts added no updates and stopped none.
  EXPECT_EQ(Run("return frames").number(), 3);
  tool->Test();
  EXPECT_EQ(Story(),
            "start() AddScene(1000) SetSceneItemLen(100) SetSceneRunSpeed(1) StartTestScene() ");
}

}  // namespace
}  // namespace skiff
