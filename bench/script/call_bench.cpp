#include <lua.hpp>

#include "engine/engine.h"
#include "engine/reflect/describe.h"
#include "figures/figure.h"
#include "script/lua_state.h"

namespace skiff {
namespace {

struct Counter : Component {
  double Add(double amount) { return total += amount; }

  double total = 0;
};

const auto kCounter =
    Describe<Counter, Component>("Counter", "").Method("Add(amount)", &Counter::Add);

int AddByHand(lua_State* lua) {
  auto* total = static_cast<double*>(luaL_checkudata(lua, 1, "HandWritten"));
  lua_pushnumber(lua, *total += luaL_checknumber(lua, 2));
  return 1;
}

void DefineHandWritten(lua_State* lua) {
  new (lua_newuserdata(lua, sizeof(double))) double(0);
  luaL_newmetatable(lua, "HandWritten");
  lua_newtable(lua);
  lua_pushcfunction(lua, AddByHand);
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "hand_written");
}

const Figure kCall("bound method call / hand-written lua_CFunction", AtMost(1.5), [] {
  Engine engine;
  LuaState state;
  DefineHandWritten(state.raw());
  state.Run("bound = SceneObject('Counter'):AddComponent(Counter)");
  auto loop_on = [&](const std::string& object) {
    return FromValue<std::function<void()>>(state.Run(
        "local object = " + object + " return function() for i = 1, 1e6 do object:Add(1) end end"));
  };
  return TimeRatio(loop_on("bound"), loop_on("hand_written"));
});

}  // namespace
}  // namespace skiff
