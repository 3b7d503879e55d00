/*
 * Makes the Lua state when a test first asks for it, and drops it before the engine that its
 * callbacks drive.
 */
#include "support/script_test.h"

namespace skiff {

LuaState& ScriptTest::lua() {
  if (!lua_) {
    lua_ = std::make_unique<LuaState>();
    lua_->Open(OpenCjson, "cjson");
    // SetGlobal calls lua() again, which returns at once because lua_ is already set.
    SetGlobal("step", Callback::Of([this](Arguments arguments) {
                Step(FromValue<std::optional<int>>(ArgumentAt(arguments, 0)).value_or(1));
                return Value();
              }));
  }
  return *lua_;
}

Value ScriptTest::Run(std::string_view code) { return lua().Run(code, "test"); }

std::string ScriptTest::ErrorOf(std::string_view code) {
  try {
    Run(code);
    return "(no error)";
  } catch (const ScriptError& failure) {
    return failure.what();
  }
}

void ScriptTest::Quit() {
  lua_.reset();
  EngineTest::Quit();
}

}  // namespace skiff
