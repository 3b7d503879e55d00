/*
 * Polls a list of watched keys and reports the changes in two batches. Adding and deleting only
 * queue a key; the next poll applies both queues, sorts the watched keys into down and up, and
 * then runs the callbacks.
 */
#include "ui/input/hotkey_handler.h"

#include <algorithm>

#include "engine/base/slot.h"
#include "engine/input/input.h"

namespace skiff {
namespace {

std::shared_ptr<HotkeyHandler>& TheInstance() { return Slot<std::shared_ptr<HotkeyHandler>>(); }

bool Holds(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

void HotkeyHandler::CreateInsatnce() {
  if (!TheInstance()) TheInstance() = std::make_shared<HotkeyHandler>();
}

HotkeyHandler* HotkeyHandler::Instance() { return TheInstance().get(); }

bool HotkeyHandler::IsWanted(KeyCode key) const {
  return Holds(watched_, key) || Holds(to_add_, key);
}

void HotkeyHandler::AddHotKey(KeyCode keyCode) {
  // Else a key that is removed and added again within a frame would be lost.
  std::erase(to_remove_, keyCode);
  if (!IsWanted(keyCode)) to_add_.push_back(keyCode);
}

void HotkeyHandler::DelHotKey(KeyCode keyCode) {
  if (IsWanted(keyCode) && !Holds(to_remove_, keyCode)) to_remove_.push_back(keyCode);
}

void HotkeyHandler::CallUpdate() {
  // Additions go first, so that a key added and then deleted between two polls ends up unwatched.
  watched_.insert(watched_.end(), to_add_.begin(), to_add_.end());
  for (KeyCode key : to_remove_) std::erase(watched_, key);
  to_add_.clear();
  to_remove_.clear();

  down_->keys.clear();
  up_->keys.clear();
  for (KeyCode key : watched_) {
    if (Input::GetKeyDown(key)) {
      down_->keys.push_back(key);
    } else if (Input::GetKeyUp(key)) {
      up_->keys.push_back(key);
    }
  }

  // Runs after the loop over the watched keys. A callback may add or delete keys, as that touches
  // just the queues. If the first one throws, the second is not called in this poll.
  if (!down_->keys.empty()) on_down_.CallOrThrow(down_);
  if (!up_->keys.empty()) on_up_.CallOrThrow(up_);
}

}  // namespace skiff
