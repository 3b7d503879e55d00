// Finds shaders by name, whether or not the bundle loader exists yet.
#pragma once

#include <string>

namespace skiff {

class Shader;

namespace ShaderHelper {

// The game's shader of that name, or else the engine's; null when neither has one.
Shader* Find(const std::string& name);

}  // namespace ShaderHelper

}  // namespace skiff
