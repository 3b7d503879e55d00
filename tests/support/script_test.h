// An `EngineTest` with a Lua state. Its scripts can also call `step(frames)`.
#pragma once

#include "script/lua_state.h"
#include "support/engine_test.h"

namespace skiff {

class ScriptTest : public EngineTest {
 protected:
  ~ScriptTest() override { Quit(); }

  LuaState& lua();

  // An error, such as a failed `assert`, fails the test with its traceback.
  Value Run(std::string_view code);
  template <class T>
  T Eval(const std::string& expression) {
    Value value = Run("return " + expression);
    return FromValue<T>(value);
  }
  // The message of the error that `code` raises; "(no error)" when it raises none.
  std::string ErrorOf(std::string_view code);

  template <class T>
  void SetGlobal(const std::string& name, T&& value) {
    lua().SetGlobal(name, ToValue(std::forward<T>(value)));
  }

  void Quit() override;

 private:
  std::unique_ptr<LuaState> lua_;
};

}  // namespace skiff
