/*
 * Finds functions of "testmain" in the test host's Lua state and calls them to set up a scene,
 * then watches `speed` for changes.
 */
#include "startup/host/scene_run_tool.h"

#include "engine/scene/scenes.h"
#include "startup/host/test_lua_main.h"

namespace skiff {
namespace {

Callback ScriptFunction(const std::string& path) {
  TestLuaMain* host = TestLuaMain::Instance();
  // Having no host or no open state is silent; only a path that leads to no function is logged.
  if (!host || !host->luaState()) return nullptr;
  Value function = host->luaState()->GetGlobal(path);
  if (function.is(Value::Kind::Function)) return FromValue<Callback>(function);
  Log::Error("SceneRunTool: there is no function " + path);
  return nullptr;
}

}  // namespace

void SceneRunTool::OnWake() { Scenes::Keep(object()); }

void SceneRunTool::Test() {
  if (mapId == 0) return;
  Callback add_scene = ScriptFunction("testmain.AddScene");
  if (!add_scene) return;
  add_scene(mapId);
  ScriptFunction("testmain.SetSceneItemLen")(itemLen);
  speedCall = ScriptFunction("testmain.SetSceneRunSpeed");
  // Recorded so that the next `OnFrame` does not send the same speed again.
  preSpeed = speed;
  speedCall(speed);
  ScriptFunction("testmain.StartTestScene")();
}

void SceneRunTool::OutPut() { ScriptFunction("testmain.OutPut")(); }

void SceneRunTool::OnFrame() {
  // `speedCall` is empty until `Test` has run, so earlier changes are not sent.
  if (speed == preSpeed || !speedCall) return;
  Log::Info("SceneRunTool: speed " + std::to_string(speed));
  preSpeed = speed;
  speedCall(speed);
}

}  // namespace skiff
