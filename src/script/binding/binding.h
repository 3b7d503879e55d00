// What stands behind a `LuaState`: the state itself, the way into it, and the translation of
// values. Every call into Lua holds a share of it, so the state closes only when the last has
// returned.
#pragma once

#include <lua.hpp>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/reflect/class_info.h"
#include "script/lua_state.h"

namespace skiff {

// The userdata that stands for an object: an engine object by handle, any other by a share of it.
// A released one has neither.
struct Box {
  static constexpr uint32_t kMark = 0x5B1FF0B0;

  // Null for any other value, other userdata included.
  static Box* At(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->mark == kMark ? box : nullptr;
  }

  Reflected* instance() const {
    return shared ? static_cast<Reflected*>(shared.get()) : Resolve(handle);
  }

  uint32_t mark = kMark;
  Handle handle;
  const ClassInfo* type;
  std::shared_ptr<Shared> shared;
};

class Binding : public std::enable_shared_from_this<Binding> {
 public:
  // The references to Lua functions that C++ has dropped. It may outlive the state.
  struct Dropped {
    std::mutex mutex;
    std::vector<int> references;
  };

  Binding(LuaState& owner, ScriptSource* source);
  ~Binding();

  // Runs `work` in a protected call, on a stack of its own. A Lua error comes out as `ScriptError`.
  template <class Work>
  void Enter(Work&& work) {
    Enter([](void* context, lua_State* lua) { (*static_cast<decltype(&work)>(context))(lua); },
          &work);
  }

  // Runs the body of a C function. An exception becomes a Lua error that names `where()`.
  template <class Body, class Where>
  int Serve(lua_State* lua, Body&& body, Where&& where) {
    try {
      Serving serving(*this, lua);
      return body();
    } catch (const InvocationError& failure) {
      PushError(lua, "", failure);
    } catch (const std::exception& failure) {
      PushError(lua, where() + ": ", failure);
    }
    // Only now: a Lua error must not leave a catch block.
    return lua_error(lua);
  }

  // A table is copied; where it contains itself or is nested too deeply, the copy has a foreign
  // value.
  Value Read(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TNUMBER ? Value::OfNumber(lua_tonumber(lua, index))
                                               : ReadAny(lua, index, nullptr);
  }
  void Push(lua_State* lua, const Value& value) {
    value.is(Value::Kind::Number) ? lua_pushnumber(lua, value.number()) : PushAny(lua, value);
  }

  void Release(lua_State* lua, const Value& value);
  void ReleaseDropped();
  // Calls `visit` with each box that the scripts can still reach.
  void ForEachBox(const std::function<void(Box&)>& visit);

  static Binding* serving() { return serving_; }

  lua_State* const main;
  LuaState* owner;  // null once that is gone
  ScriptSource* const source;
  const std::shared_ptr<Dropped> dropped = std::make_shared<Dropped>();
  size_t box_count = 0;
  size_t function_count = 0;

 private:
  // Notes which coroutine is calling, so that callbacks run on the one that is not suspended.
  class Serving {
   public:
    Serving(Binding& binding, lua_State* lua)
        : binding_(binding), outer_thread_(binding.current_), outer_(serving_) {
      if (!binding.owner) ThrowClosed();
      binding.current_ = lua;
      serving_ = &binding;
    }
    ~Serving() {
      binding_.current_ = outer_thread_;
      serving_ = outer_;
    }

   private:
    [[noreturn]] static void ThrowClosed();

    Binding& binding_;
    lua_State* outer_thread_;
    Binding* outer_;
  };

  struct TableCopies;

  void Enter(void (*work)(void*, lua_State*), void* context);
  static void PushError(lua_State* lua, const std::string& prefix, const std::exception& failure);

  Value ReadAny(lua_State* lua, int index, TableCopies* copies);
  Value ReadTable(lua_State* lua, int index, TableCopies& copies);
  void PushAny(lua_State* lua, const Value& value);
  void PushBox(lua_State* lua, const Value& value);
  void PushFunction(lua_State* lua, const std::shared_ptr<Callable>& function);

  static inline Binding* serving_ = nullptr;

  lua_State* current_ = main;
  int depth_ = 0;

  // References into the registry.
  int boxes_ = LUA_NOREF;  // object -> its box, weakly
  int traceback_ = LUA_NOREF;
  int trampoline_ = LUA_NOREF;

  std::unique_ptr<class ClassTables> classes_;
};

}  // namespace skiff
