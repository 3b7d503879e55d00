// Lets an object template name the script that goes with it. Only scripts read the name.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skiff {

class LuaComponent : public Component {
 public:
  std::string luaScrpitName;
};

}  // namespace skiff
