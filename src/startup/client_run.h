// A client runs once in a process: one start-up, then one Lua host, the game's or a test scene's.
// Each takes its place as it wakes, and the place stays taken once it is destroyed, for what it
// made (services, "GameRoot") lives on after it. One that a script adds while the place is taken
// logs an error and removes itself at once, before it has made anything. Since it never held the
// place, its going must release nothing: what there is belongs to the one that ran.
//
// The places belong to the engine, so that a new engine is a new launch.
#pragma once

#include "engine/scene/component.h"

namespace skiff::ClientRun {

enum class Place { StartUp, LuaHost };

// A start-up gives way once a start-up or a Lua host has woken; a Lua host once another one has.
// False when `added` gave way, and so is gone.
[[nodiscard]] bool Take(Place place, Component& added);

}  // namespace skiff::ClientRun
