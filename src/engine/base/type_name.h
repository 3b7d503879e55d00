// A C++ type's name as the source has it, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace skiff {

std::string TypeName(const std::type_info& type);

}  // namespace skiff
