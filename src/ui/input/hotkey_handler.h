// Watches the keys that the scripts ask for, and tells them once a frame which went down and which
// came up. The Lua host makes, polls and releases it.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/reflect/callback.h"

namespace skiff {

// What a callback gets. Each of the two has its one list, which every poll empties and refills.
struct KeyList final : Shared {
  std::vector<KeyCode> keys;
};

class HotkeyHandler final : public Shared {
 public:
  static void CreateInsatnce();
  // Null before that.
  static HotkeyHandler* Instance();

  void SetKeyDownCallback(Callback func) { on_down_ = std::move(func); }
  void SetKeyUpCallback(Callback func) { on_up_ = std::move(func); }

  // These count from the next poll. Of several calls for one key, the last holds.
  void AddHotKey(KeyCode keyCode);
  void DelHotKey(KeyCode keyCode);

  // The poll. A key that went down and up in one frame counts as down. A callback's failure comes
  // out as `ScriptError`.
  void CallUpdate();
  // Drops the callbacks.
  void Release() { on_down_ = on_up_ = nullptr; }

 private:
  bool IsWanted(KeyCode key) const;

  std::vector<KeyCode> watched_, to_add_, to_remove_;
  std::shared_ptr<KeyList> down_ = std::make_shared<KeyList>();
  std::shared_ptr<KeyList> up_ = std::make_shared<KeyList>();
  Callback on_down_, on_up_;
};

}  // namespace skiff
