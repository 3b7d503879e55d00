#include "startup/client_run.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene_object.h"

namespace skiff::ClientRun {
namespace {

struct Places {
  Ref<Component> start_up;
  Ref<Component> lua_host;
};

}  // namespace

bool Take(Place place, Component& added) {
  Places& places = Slot<Places>();
  Component* running =
      place == Place::StartUp && places.start_up ? places.start_up : places.lua_host;
  if (!running) {
    (place == Place::StartUp ? places.start_up : places.lua_host) = &added;
    return true;
  }
  Log::Error(fmt::format("{}.Instance already exist, on {}: the {} added to {} removes itself",
                         running->Class().name, running->object().Path(), added.Class().name,
                         added.object().Path()));
  DestroyNow(&added);
  return false;
}

}  // namespace skiff::ClientRun
