// Turns a game's source folders into a package and into a CDN folder; docs/formats/content.md has
// the layout of all three. A later source folder overlays the ones before it, file by file. The
// same sources always give the same bytes. Both calls throw, naming the file at fault, and need no
// engine.
#pragma once

#include <string>
#include <vector>

namespace skiff::Pack {

using Folders = std::vector<std::string>;

// Writes a self-contained package, with the built-in `resources` in it, over any earlier one.
void MakePackage(const Folders& sources, const Folders& resources, const std::string& out);

// Where below a CDN's root the players of this game look, going by its settings file: as in
// "sample/android/staticRes".
std::string ContentPath(const Folders& sources);

// Adds the sources' version to that folder of a CDN, and makes it the current one.
void Publish(const Folders& sources, const std::string& cdn);

// Throw unless the sources have the script that the player starts them by, and unless the
// resources have what the player shows before any script runs.
void RequireMainScript(const Folders& sources);
void RequireStartUpResources(const Folders& resources);

// What to tell when the resources have no default font, for which a game may bring its own
// fonts; else "".
std::string DefaultFontWarning(const Folders& resources);

}  // namespace skiff::Pack
