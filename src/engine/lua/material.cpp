/*
 * Exposes shaders and materials, so that a script can find a shader, make a material from it and
 * then set its values. Properties shared by name with the shader go through the getter and setter
 * pairs, while a few common ones have script properties of their own. Assignments run through the
 * material's setters, not straight into its fields.
 */
#include "engine/render/material.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// `Find` needs no instance and is how a script gets a shader by name; `isSupported` has no setter.
const auto kShader = Describe<Shader, Object>("Shader", "A GLSL program with its drawing state.")
                         .Static("Find(name)", &Shader::Find)
                         .Doc("Among the loaded shaders, else among the package's built-in ones.")
                         .Property("isSupported", &Shader::IsSupported);

// The two `New` entries take one argument each and differ only in its type: a shader gives a fresh
// material, a material gives a clone of itself. Reading `color` and `mainTexture` uses the plain
// getters, but writing goes to the setters, as it does for `shader` and `renderQueue`. `textures`
// can only be read; one is changed by name through `SetTexture`.
const auto kMaterial =
    Describe<Material, Object>("Material", "A shader with values for its properties.")
        .Static("New(shader)",
                [](Shader& shader) -> Material& { return Create<Material>(&shader); })
        .Doc("It lives until it is destroyed.")
        .Static("New(original)", [](Material& original) -> Material& { return original.Clone(); })
        .Property("shader", &Material::shader, &Material::SetShader)
        .Property("renderQueue", &Material::render_queue, &Material::SetRenderQueue)
        .Doc("Lower queues are drawn first. -1 goes back to the shader's.")
        .Property("mainTexture", &Material::main_texture, &Material::SetMainTexture)
        .Property("color", &Material::color, &Material::SetMainColor)
        .Property("textures", &Material::Textures)
        .Doc("Every texture that it has set.")
        .Method("HasProperty(name)", &Material::HasProperty)
        .Method("GetFloat(name)", &Material::GetFloat)
        .Method("SetFloat(name, value)", &Material::SetFloat)
        .Method("GetInt(name)", &Material::GetInt)
        .Method("SetInt(name, value)", &Material::SetInt)
        .Method("GetVector(name)", &Material::GetVector)
        .Method("SetVector(name, value)", &Material::SetVector)
        .Method("GetColor(name)", &Material::GetColor)
        .Method("SetColor(name, value)", &Material::SetColor)
        .Method("GetTexture(name)", &Material::GetTexture)
        .Method("SetTexture(name, texture)", &Material::SetTexture)
        .Method("GetTextureScale(name)", &Material::GetTextureScale)
        .Method("SetTextureScale(name, scale)", &Material::SetTextureScale)
        .Method("GetTextureOffset(name)", &Material::GetTextureOffset)
        .Method("SetTextureOffset(name, offset)", &Material::SetTextureOffset);

}  // namespace
}  // namespace skiff
