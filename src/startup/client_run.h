// A client runs once in a process: one start-up, then one Lua host, the game's or a test scene's.
// Each takes its place as it wakes. One that a script adds while the place is taken logs an error
// and removes itself at once, before it has made anything. Since it never held the place, its
// going must release nothing: what there is belongs to the one that runs.
#pragma once

#include "engine/scene/component.h"

namespace skiff::ClientRun {

enum class Place { StartUp, LuaHost };

// A start-up gives way while a start-up or a Lua host lives; a Lua host while another one does.
// False when `added` gave way, and so is gone.
[[nodiscard]] bool Take(Place place, Component& added);

}  // namespace skiff::ClientRun
