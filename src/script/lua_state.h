// A Lua state in which every described class is a global table. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/reflect/callback.h"

struct lua_State;

namespace skiff {

class Binding;

// Where `require` and `dofile` get their scripts. A name has "/" separators and no extension.
class ScriptSource {
 public:
  virtual ~ScriptSource() = default;

  // None when there is no such script; throws when it is damaged.
  virtual std::optional<Bytes> ReadFile(const std::string& name) = 0;
  // Where a missing script was looked for, for the error message.
  virtual std::string FindFileError(const std::string& name) = 0;
};

class LuaState {
 public:
  using ModuleOpener = int (*)(lua_State*);

  // `source` must outlive the state.
  explicit LuaState(ScriptSource* source = nullptr);
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  // Safe from inside a call that the scripts made: the state then closes when that call returns.
  ~LuaState();

  // The state whose script is calling C++ right now; null when none is.
  static LuaState* Calling();

  // Makes a C module available to `require`.
  void Preload(const char* name, ModuleOpener open);
  // Runs a module's opener now. With a name, `require` then gives its result without loading.
  void Open(ModuleOpener open, const char* loaded_name = nullptr);

  // These give the script's first result, and throw `ScriptError`.
  Value Run(std::string_view code, const std::string& chunk_name = "chunk");
  Value RunFile(const std::string& name);
  // Runs a script whose result is a table, and gives the functions in it under these keys; none
  // for a key that holds anything else.
  std::vector<Callback> RunModule(const std::string& name, const std::vector<std::string>& keys);

  // `path` is a global's name, or names joined by "." that lead into tables. Nil when absent.
  Value GetGlobal(std::string_view path);
  void SetGlobal(const std::string& name, const Value& value);

  // Lets go of the functions that C++ has dropped, on any thread, since the last call.
  void ReleaseDropped();
  // Ends the scripts' handle to the object in `value`: using it becomes an error.
  void Release(const Value& value);

  struct Counts {
    size_t mapped_objects;  // that have a handle which a script can still reach
    size_t handles;         // not yet collected, released ones included
    size_t functions;       // that C++ holds
  };
  Counts counts() const;

  // The engine objects that the scripts of any open state hold.
  static std::vector<Object*> HeldObjects();

  lua_State* raw() const;

 private:
  std::shared_ptr<Binding> binding_;
};

// The opener of the module "cjson".
int OpenCjson(lua_State* lua);

}  // namespace skiff
