// Class descriptions as annotations for the Lua language server.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/class_info.h"

namespace skiff {

// A whole definition file. `classes` are in the order of their names, so that a nested one follows
// the class that it is nested in.
std::string Annotations(const std::vector<const ClassInfo*>& classes);

}  // namespace skiff
