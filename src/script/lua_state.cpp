#include "script/lua_state.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "script/binding/binding.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace skiff {
namespace {

struct OpenStates {
  std::vector<Binding*> bindings;
};

Binding& OwnBinding(lua_State* lua) {
  return *static_cast<Binding*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

void Compile(lua_State* lua, std::string_view code, const std::string& chunk_name) {
  if (luaL_loadbufferx(lua, code.data(), code.size(), chunk_name.c_str(), "t") != 0) {
    throw ScriptError(lua_tostring(lua, -1));
  }
}

// Pushes the script as a function, or the reason why there is none, and says which.
bool PushScript(Binding& binding, lua_State* lua, const std::string& name) {
  if (std::optional<Bytes> code = binding.source ? binding.source->ReadFile(name) : std::nullopt) {
    Compile(lua, *code, "@" + name + ".lua");
    return true;
  }
  std::string looked_in = binding.source ? binding.source->FindFileError(name) : "";
  lua_pushstring(lua, ("cannot open " + name + ": No such file or directory" + looked_in).c_str());
  return false;
}

void RunScript(Binding& binding, lua_State* lua, const std::string& name, int results) {
  if (!PushScript(binding, lua, name)) throw ScriptError(lua_tostring(lua, -1));
  lua_call(lua, 0, results);
}

int FindModule(lua_State* lua) {
  const char* module = luaL_checkstring(lua, 1);
  auto body = [&] {
    if (!PushScript(OwnBinding(lua), lua, ReplaceAll(module, ".", "/"))) {
      lua_pushfstring(lua, "\n\t%s", lua_tostring(lua, -1));
    }
    return 1;
  };
  return OwnBinding(lua).Serve(lua, body, [] { return std::string("require"); });
}

int DoFile(lua_State* lua) {
  std::string_view name = luaL_checkstring(lua, 1);
  if (name.ends_with(".lua")) name.remove_suffix(4);
  lua_settop(lua, 1);
  auto body = [&] {
    RunScript(OwnBinding(lua), lua, std::string(name), LUA_MULTRET);
    return lua_gettop(lua) - 1;
  };
  return OwnBinding(lua).Serve(lua, body, [] { return std::string("dofile"); });
}

int Print(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    lua_getglobal(lua, "tostring");
    lua_pushvalue(lua, i);
    lua_call(lua, 1, 1);
    size_t size;
    const char* text = luaL_checklstring(lua, -1, &size);
    line.append(i > 1 ? "\t" : "").append(text, size);
    lua_pop(lua, 1);
  }
  auto body = [&] {
    Log::Info(line);
    return 0;
  };
  return OwnBinding(lua).Serve(lua, body, [] { return std::string("print"); });
}

void PushPackageField(lua_State* lua, const char* field) {
  lua_getglobal(lua, "package");
  lua_getfield(lua, -1, field);
  lua_remove(lua, -2);
}

}  // namespace

LuaState::LuaState(ScriptSource* source) : binding_(std::make_shared<Binding>(*this, source)) {
  binding_->Enter([this](lua_State* lua) {
    auto push = [&](lua_CFunction function) {
      lua_pushlightuserdata(lua, binding_.get());
      lua_pushcclosure(lua, function, 1);
    };
    push(Print);
    lua_setglobal(lua, "print");
    push(DoFile);
    lua_setglobal(lua, "dofile");
    lua_pushnil(lua);
    lua_setglobal(lua, "loadfile");
    PushPackageField(lua, "loaders");
    push(FindModule);
    lua_rawseti(lua, -2, 2);
  });
  Slot<OpenStates>().bindings.push_back(binding_.get());
}

LuaState::~LuaState() {
  std::erase(Slot<OpenStates>().bindings, binding_.get());
  binding_->owner = nullptr;
}

LuaState* LuaState::Calling() { return Binding::serving() ? Binding::serving()->owner : nullptr; }

void LuaState::Preload(const char* name, ModuleOpener open) {
  binding_->Enter([&](lua_State* lua) {
    PushPackageField(lua, "preload");
    lua_pushcfunction(lua, open);
    lua_setfield(lua, -2, name);
  });
}

void LuaState::Open(ModuleOpener open, const char* loaded_name) {
  binding_->Enter([&](lua_State* lua) {
    PushPackageField(lua, "loaded");
    lua_pushcfunction(lua, open);
    lua_call(lua, 0, 1);
    if (loaded_name) lua_setfield(lua, -2, loaded_name);
  });
}

// A script may destroy this object, so the three that run one go through the binding alone.

Value LuaState::Run(std::string_view code, const std::string& chunk_name) {
  Value result;
  Binding& binding = *binding_;
  binding.Enter([&](lua_State* lua) {
    Compile(lua, code, "=" + chunk_name);
    lua_call(lua, 0, 1);
    result = binding.Read(lua, 1);
  });
  return result;
}

Value LuaState::RunFile(const std::string& name) {
  Value result;
  Binding& binding = *binding_;
  binding.Enter([&](lua_State* lua) {
    RunScript(binding, lua, name, 1);
    result = binding.Read(lua, 1);
  });
  return result;
}

std::vector<Callback> LuaState::RunModule(const std::string& name,
                                          const std::vector<std::string>& keys) {
  std::vector<Callback> functions;
  Binding& binding = *binding_;
  binding.Enter([&](lua_State* lua) {
    RunScript(binding, lua, name, 1);
    if (!lua_istable(lua, 1)) throw ScriptError("The script " + name + " must return a table");
    for (const std::string& key : keys) {
      lua_getfield(lua, 1, key.c_str());
      functions.push_back(lua_isfunction(lua, 2) ? FromValue<Callback>(binding.Read(lua, 2))
                                                 : nullptr);
      lua_pop(lua, 1);
    }
  });
  return functions;
}

Value LuaState::GetGlobal(std::string_view path) {
  Value result;
  Binding& binding = *binding_;
  binding.Enter([&](lua_State* lua) {
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (const std::string& name : Split(path, '.')) {
      if (!lua_istable(lua, 1)) return;
      lua_getfield(lua, 1, name.c_str());
      lua_replace(lua, 1);
    }
    result = binding.Read(lua, 1);
  });
  return result;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
  binding_->Enter([&](lua_State* lua) {
    binding_->Push(lua, value);
    lua_setglobal(lua, name.c_str());
  });
}

void LuaState::ReleaseDropped() { binding_->ReleaseDropped(); }

void LuaState::Release(const Value& value) {
  binding_->Enter([&](lua_State* lua) { binding_->Release(lua, value); });
}

LuaState::Counts LuaState::counts() const {
  size_t mapped = 0;
  binding_->ForEachBox([&](Box&) { ++mapped; });
  return {mapped, binding_->box_count, binding_->function_count};
}

std::vector<Object*> LuaState::HeldObjects() {
  std::vector<Object*> held;
  for (Binding* binding : Slot<OpenStates>().bindings) {
    binding->ForEachBox([&](Box& box) {
      if (Object* object = Resolve(box.handle)) held.push_back(object);
    });
  }
  return held;
}

lua_State* LuaState::raw() const { return binding_->main; }

int OpenCjson(lua_State* lua) { return luaopen_cjson(lua); }

}  // namespace skiff
