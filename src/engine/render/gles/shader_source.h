// Puts together the GLSL that is compiled for a shader: its own code behind the declarations that
// every shader gets.
#pragma once

#include <string>

#include "engine/render/shader.h"

namespace skiff {

// The locations of the vertex stage's inputs.
enum VertexAttribute { kPosition, kUv, kColor, kNormal, kLightmapUv };

std::string VertexSource(const ShaderDefinition& shader);
std::string FragmentSource(const ShaderDefinition& shader);

}  // namespace skiff
