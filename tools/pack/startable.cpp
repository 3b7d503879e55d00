/*
 * Looks in the given folders for what the player needs at its start, and words the messages for
 * what is lacking. The files are only looked up, not read, and it is enough that one folder has
 * them. A missing main script or start-up resource throws, while a missing default font gives a
 * text for the caller to print.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/files/game_res_path.h"
#include "pack/pack.h"
#include "toolkit/text/fonts/font.h"

namespace skiff::Pack {

namespace {

namespace fs = std::filesystem;

bool AnyHas(const Folders& folders, const std::string& name) {
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
    return fs::is_regular_file(folder + "/" + name, error);
  });
}

// As the player finds a resource named without its extension: by the file's stem.
bool AnyHasStem(const Folders& folders, const fs::path& name) {
  std::error_code error;
  for (const std::string& folder : folders) {
    // A folder without the name's parent folder sets the error, which ends this inner loop at
    // once, and the search goes on with the next folder.
    for (fs::directory_iterator at(fs::path(folder) / name.parent_path(), error), end;
         !error && at != end; at.increment(error)) {
      // For "fonts/main", a file "fonts/main.ttf" or "fonts/main.otf" matches, but a directory
      // called "main" does not.
      if (at->path().stem() == name.filename() && at->is_regular_file(error)) return true;
    }
  }
  return false;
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
    // With no folders AnyHas is false for any name, so a package made without --resources stops at
    // the first.
    if (AnyHas(resources, name)) continue;
    throw std::invalid_argument(fmt::format(
        "the built-in resources have no {}, without which the player cannot start: add Skiff's "
        "resources/ folder, and the resources/ of its build (build/PRESET/resources/), each with "
        "--resources",
        name));
  }
}

std::string DefaultFontWarning(const Folders& resources) {
  if (AnyHasStem(resources, Font::kDefaultPath)) return "";
  return fmt::format(
      "the built-in resources have no {0}, so a label without a font of its own shows no text: "
      "add the resources/ of Skiff's build (build/PRESET/resources/) with --resources, or a font "
      "of your own as {0}.ttf",
      Font::kDefaultPath);
}

}  // namespace skiff::Pack
