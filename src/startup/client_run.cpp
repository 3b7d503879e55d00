#include "startup/client_run.h"

#include <fmt/core.h>

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene_object.h"

namespace skiff::ClientRun {
namespace {

// Who took a place; once it is gone, named where it woke.
struct Holder {
  explicit Holder(Component& component)
      : component(&component), kind(component.Class().name), path(component.object().Path()) {}

  std::string Path() const { return component ? component->object().Path() : path; }

  Ref<Component> component;
  std::string kind;
  std::string path;
};

struct Places {
  std::optional<Holder> start_up;
  std::optional<Holder> lua_host;
};

}  // namespace

bool Take(Place place, Component& added) {
  Places& places = Slot<Places>();
  std::optional<Holder>& own = place == Place::StartUp ? places.start_up : places.lua_host;
  const Holder* taken = own ? &*own : nullptr;
  // Once a host has run, it holds the start-up's place too, but for a start-up that still lives.
  bool start_up_lives = places.start_up && places.start_up->component;
  if (places.lua_host && !start_up_lives) taken = &*places.lua_host;
  if (!taken) {
    own.emplace(added);
    return true;
  }
  Log::Error(fmt::format("{}.Instance already exist, on {}: the {} added to {} removes itself",
                         taken->kind, taken->Path(), added.Class().name, added.object().Path()));
  DestroyNow(&added);
  return false;
}

}  // namespace skiff::ClientRun
