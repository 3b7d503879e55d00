#include "ui/input/hotkey_handler.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kKeyList =
    Describe<KeyList>("KeyList", "The keys of one frame. The next frame empties and refills it.")
        .Property("Count", [](const KeyList& list) { return list.keys.size(); })
        .Method("Item(index)",
                [](const KeyList& list, size_t index) {
                  if (index >= list.keys.size()) throw std::out_of_range("No key at that index");
                  return list.keys[index];
                })
        .Doc("Counted from 0. `list[index]` gives the same.")
        .Method("ToTable()", [](const KeyList& list) { return list.keys; });

const auto kHotkeyHandler =
    Describe<HotkeyHandler>("HotkeyHandler",
                            "Reports the watched keys that went down or came up, before `update`.")
        .StaticProperty("Instance", &HotkeyHandler::Instance)
        .Method("SetKeyDownCallback(func)", &HotkeyHandler::SetKeyDownCallback)
        .Doc("`func` gets a `KeyList`, in each frame in which it is not empty.")
        .Method("SetKeyUpCallback(func)", &HotkeyHandler::SetKeyUpCallback)
        .Doc("Likewise. A key that went down and up within one frame counts as down only.")
        .Method("AddHotKey(keyCode)", &HotkeyHandler::AddHotKey)
        .Method("DelHotKey(keyCode)", &HotkeyHandler::DelHotKey);

}  // namespace
}  // namespace skiff
