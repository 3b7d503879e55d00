/*
 * Opens a Lua state and runs C++ work inside it. `Enter` leaves the work in `pending_work` and
 * calls `RunWork` under `lua_pcall`, so that a Lua error ends there and a C++ exception is carried
 * past Lua's frames in `Work::failure`. The registry holds the two C functions that this needs and
 * the table of boxes.
 */
#include "script/binding/binding.h"

#include <cassert>
#include <utility>

#include "script/binding/class_tables.h"

namespace skiff {
namespace {

// Each round trip between Lua and C++ takes C stack, of which Lua keeps no count.
constexpr int kDeepestCall = 100;

struct Work {
  void (*function)(void*, lua_State*);
  void* context;
  std::exception_ptr failure;
};

// Not an argument of `RunWork`, which a script can find with `debug.getinfo` and call.
Work* pending_work = nullptr;

int RunWork(lua_State* lua) {
  Work* work = std::exchange(pending_work, nullptr);
  if (!work) return 0;
  lua_settop(lua, 0);
  try {
    work->function(work->context, lua);
  } catch (const std::exception&) {
    work->failure = std::current_exception();
  }
  return 0;
}

int AddTraceback(lua_State* lua) {
  // Error values need not be strings: `error({})` becomes "an error that is a table" before the
  // traceback is added.
  if (!lua_isstring(lua, 1) && !(luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))) {
    lua_pushfstring(lua, "an error that is a %s", luaL_typename(lua, 1));
  }
  luaL_traceback(lua, lua, lua_tostring(lua, -1), 1);
  return 1;
}

int ReferenceTo(lua_State* lua, lua_CFunction function) {
  lua_pushcfunction(lua, function);
  return luaL_ref(lua, LUA_REGISTRYINDEX);
}

}  // namespace

Binding::Binding(LuaState& owner, ScriptSource* source)
    : main(luaL_newstate()), owner(&owner), source(source) {
  luaL_openlibs(main);
  traceback_ = ReferenceTo(main, AddTraceback);
  trampoline_ = ReferenceTo(main, RunWork);

  lua_newtable(main);
  lua_newtable(main);
  lua_pushliteral(main, "v");
  lua_setfield(main, -2, "__mode");
  lua_setmetatable(main, -2);
  boxes_ = luaL_ref(main, LUA_REGISTRYINDEX);

  classes_ = std::make_unique<ClassTables>(*this);
  classes_->Install(main);
  assert(lua_gettop(main) == 0);
}

// Closing collects the boxes that are left, and `CollectBox` still uses `box_count` and the
// entries in `classes_`. Both outlive this body.
Binding::~Binding() { lua_close(main); }

void Binding::Enter(void (*function)(void*, lua_State*), void* context) {
  std::shared_ptr<Binding> keep_open = shared_from_this();
  lua_State* lua = current_;
  if (depth_ >= kDeepestCall || !lua_checkstack(lua, 3)) {
    throw ScriptError("stack overflow: scripts and the framework call each other too deeply");
  }

  int top = lua_gettop(lua);
  Work work{function, context};
  lua_rawgeti(lua, LUA_REGISTRYINDEX, traceback_);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, trampoline_);
  // A nested `Enter` has a `Work` of its own, so the outer pointer is put back afterwards. That
  // also leaves no pointer to this one when the call fails before `RunWork` takes it.
  Work* outer_work = std::exchange(pending_work, &work);
  ++depth_;
  bool failed = lua_pcall(lua, 0, 0, top + 1) != 0;
  --depth_;
  pending_work = outer_work;

  std::string message;
  // Copied before the stack is cut back, after which Lua may collect the string.
  if (failed) message = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "a script error";
  assert(lua_gettop(lua) == top + 1 + failed);
  lua_settop(lua, top);
  if (failed) throw ScriptError(message);
  if (work.failure) std::rethrow_exception(work.failure);
}

void Binding::PushError(lua_State* lua, const std::string& prefix, const std::exception& failure) {
  lua_settop(lua, 0);
  // Level 1 is the caller of the C function, so the message starts with the script's own position.
  luaL_where(lua, 1);
  lua_pushstring(lua, (prefix + failure.what()).c_str());
  lua_concat(lua, 2);
}

void Binding::Serving::ThrowClosed() { throw std::runtime_error("the Lua state has been closed"); }

void Binding::ReleaseDropped() {
  std::lock_guard lock(dropped->mutex);
  for (int reference : dropped->references) luaL_unref(current_, LUA_REGISTRYINDEX, reference);
  function_count -= dropped->references.size();
  dropped->references.clear();
}

void Binding::ForEachBox(const std::function<void(Box&)>& visit) {
  Enter([&](lua_State* lua) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
    // `visit` must not add boxes: `lua_next` does not allow new keys in a table while it is
    // walked.
    for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) {
      if (Box* box = Box::At(lua, -1)) visit(*box);
    }
  });
}

}  // namespace skiff
