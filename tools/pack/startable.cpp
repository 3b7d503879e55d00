#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/files/game_res_path.h"
#include "pack/pack.h"

namespace skiff::Pack {

namespace {

bool AnyHas(const Folders& folders, const std::string& name) {
  std::error_code error;
  return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
    return std::filesystem::is_regular_file(folder + "/" + name, error);
  });
}

}  // namespace

void RequireMainScript(const Folders& sources) {
  if (AnyHas(sources, "scripts/main.lua")) return;
  throw std::invalid_argument(
      "the sources have no scripts/main.lua, which the player runs first: add one that returns "
      "a table with start()");
}

void RequireStartUpResources(const Folders& resources) {
  for (const char* name : GameResPath::kStartUpResources) {
    if (AnyHas(resources, name)) continue;
    throw std::invalid_argument(fmt::format(
        "the built-in resources have no {}, without which the player cannot start: add Skiff's "
        "resources/ folder, and the resources/ of its build (build/PRESET/resources/), each with "
        "--resources",
        name));
  }
}

}  // namespace skiff::Pack
