/*
 * Keeps the current device and the few objects that copies need in one `State`, and makes each
 * when it is first asked for. `Copy`, and `Blit` with a material, end in `DrawQuad`, which draws
 * one quad in a pass of its own. That pass and the one in `Clear` start through `Begin`, so that
 * the target counts them.
 */
#include "engine/render/graphics.h"

#include "engine/render/null/null_device.h"
#include "engine/render/primitives.h"
#include "engine/render/render_loop.h"

namespace skiff::Graphics {
namespace {

// Image effects need it, so it does not depend on the package.
constexpr std::string_view kCopyShader = R"(name Hidden/Copy
texture _MainTex black
#fragment
void main() { o_color = texture(_MainTex, v_uv); }
)";

struct State {
  std::unique_ptr<RenderDevice> device;
  Ref<RenderTexture> screen;
  Ref<Mesh> quad;
  Ref<Material> copier;
};

Rect Whole(const Texture& texture) {
  return {0, 0, float(texture.width()), float(texture.height())};
}

void DrawQuad(Texture& source, Material& material, RenderTexture& destination, Rect viewport) {
  Ref<Mesh>& quad = Slot<State>().quad;
  if (!quad) quad = &Create<Mesh>(MakePrimitive(PrimitiveType::Quad));
  DrawCall call{*quad, 0, material};
  // Scales the quad by 2 in x and y, since clip space is 2 units across, from -1 to 1.
  call.model[0].x = call.model[1].y = 2;
  call.blit_source = &source;
  call.depth_source = Slot<RenderLoop>().effect_depth();
  Begin({destination, viewport}).Draw(call);
}

}  // namespace

RenderDevice& Device() {
  auto& device = Slot<State>().device;
  if (!device) device = std::make_unique<NullDevice>();
  return *device;
}

void SetDevice(std::unique_ptr<RenderDevice> device) {
  // Destroys the previous device, so a reference that `Device()` gave earlier must not be used
  // after this.
  Slot<State>().device = std::move(device);
  // Frames are presented from now on, even without a camera.
  Slot<RenderLoop>();
}

glm::ivec2 ScreenSize() {
  const Screen& screen = Host::Current().screen;
  // The lower bound keeps a texture possible for a host without an area: 0 by 10000 becomes 1 by
  // 8192.
  return glm::clamp(glm::ivec2(screen.width, screen.height), 1, Image::kMaxSide);
}

RenderTexture& ScreenTexture() {
  Ref<RenderTexture>& screen = Slot<State>().screen;
  glm::ivec2 size = ScreenSize();
  // A change of size replaces the texture and its contents, so callers should ask again and not
  // keep the reference.
  if (!screen || screen->width() != size.x || screen->height() != size.y) {
    Destroy(screen);
    screen = &Create<RenderTexture>(size.x, size.y);
    screen->SetName("Screen");
  }
  return *screen;
}

void DrawFrame() { Slot<RenderLoop>().DrawFrame(); }

void Blit(Texture& source, RenderTexture& destination, Material* material) {
  // OpenGL leaves it undefined to sample a texture while drawing into it, so the pixels go through
  // a temporary one. Neither inner call has the same texture on both sides, which ends the
  // recursion.
  if (&source == &destination) {
    TemporaryTexture copy(source.width(), source.height());
    Blit(source, *copy);
    Blit(*copy, destination, material);
  } else if (material) {
    DrawQuad(source, *material, destination, Whole(destination));
  } else {
    Copy(source, Whole(source), destination, Whole(destination));
  }
}

void Copy(Texture& source, Rect from, RenderTexture& destination, Rect to) {
  Ref<Material>& copier = Slot<State>().copier;
  if (!copier) copier = &Create<Material>();
  // Tested apart from the material, which refers to its shader by a `Ref` and can be there without
  // one.
  if (!copier->shader()) copier->SetShader(&Create<Shader>(ShaderDefinition::Parse(kCopyShader)));
  Vector2 size(source.width(), source.height());
  // Turns pixels into texture coordinates. For a source of 256 by 256 and a rectangle at (64, 0)
  // of 128 by 256, the scale is (0.5, 1) and the offset (0.25, 0), so u runs from 0.25 to 0.75.
  // Both are set for each copy, as the shared material still holds those of the last.
  copier->SetTextureScale(Material::kMainTexture, Vector2(from.width, from.height) / size);
  copier->SetTextureOffset(Material::kMainTexture, Vector2(from.x, from.y) / size);
  DrawQuad(source, *copier, destination, to);
}

// Nothing is drawn: beginning the pass does the clearing.
void Clear(RenderTexture& texture, Color color) { Begin({texture, Whole(texture), color, true}); }

RenderDevice& Begin(const RenderPass& pass) {
  pass.target.CountPass();
  Device().BeginPass(pass);
  return Device();
}

}  // namespace skiff::Graphics
