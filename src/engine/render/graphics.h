// Drawing as a whole: the device, the screen and copies between textures.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace skiff {

class RenderDevice;
struct RenderPass;

namespace Graphics {

// The null device until another is set. Meshes and textures move to a new device by themselves;
// what was drawn into render textures does not.
RenderDevice& Device();
void SetDevice(std::unique_ptr<RenderDevice> device);

// What the cameras draw into, at the size of the host's screen. It holds the last frame.
RenderTexture& ScreenTexture();
// The host's, held to what a texture can be.
glm::ivec2 ScreenSize();

// Draws every active camera and presents the screen, as each frame does in `Events().draw`.
void DrawFrame();

// Stretches `source` over the whole of `destination`: unchanged, or through a material, whose
// shader gets it as "_MainTex".
void Blit(Texture& source, RenderTexture& destination, Material* material = nullptr);
// Stretches a rectangle of pixels over one of another texture.
void Copy(Texture& source, Rect from, RenderTexture& destination, Rect to);
// Its depths too.
void Clear(RenderTexture& texture, Color color);

// Begins a pass on the device, and gives that.
RenderDevice& Begin(const RenderPass& pass);

}  // namespace Graphics

}  // namespace skiff
