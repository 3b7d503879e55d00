// What the engine needs of a graphics back end. A device uploads meshes, textures and shaders when
// it first meets them or finds them changed, and lets go of those that have been destroyed.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace skiff {

struct RenderPass {
  RenderTexture& target;
  Rect viewport;  // in pixels; clearing keeps inside it too
  std::optional<Color> clear_color;
  bool clear_depth = false;
  Matrix4 view_projection{1};
  Vector3 camera_position{0};
};

struct DrawCall {
  Mesh& mesh;
  int sub_mesh;
  Material& material;
  Matrix4 model{1};

  Texture* lightmap = nullptr;
  Vector4 lightmap_scale_offset{1, 1, 0, 0};

  // For blits, which neither test nor write depth: the texture that stands in for "_MainTex", and
  // the one whose depths are u_camera_depth.
  Texture* blit_source = nullptr;
  RenderTexture* depth_source = nullptr;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual bool Supports(Shader& shader) = 0;

  // Draw calls belong to the pass that was begun last.
  virtual void BeginPass(const RenderPass& pass) = 0;
  virtual void Draw(const DrawCall& call) = 0;

  virtual Image Read(RenderTexture& texture) = 0;

  // Ends the frame, and shows it if there is a window.
  virtual void Present(RenderTexture& screen) = 0;
};

}  // namespace skiff
