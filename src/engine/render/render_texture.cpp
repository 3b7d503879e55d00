/*
 * Lends render textures from a shared pool, so that short-lived images need not be created anew
 * each time. A `TemporaryTexture` takes one of the same size and depth setting, or a new one if
 * none is idle, and gives it back when it goes out of scope. Those left idle for too long are
 * destroyed as frames end.
 */
#include "engine/render/render_texture.h"

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"

namespace skiff {
namespace {

// The temporary textures that are not on loan.
class TexturePool {
 public:
  RenderTexture& Take(int width, int height, bool has_depth) {
    for (auto idle = idle_.begin(); idle != idle_.end(); ++idle) {
      RenderTexture* texture = idle->texture;
      // The reference is null if the texture was destroyed while idle; `Trim` drops such entries
      // in time.
      if (texture && texture->width() == width && texture->height() == height &&
          texture->has_depth() == has_depth) {
        idle_.erase(idle);
        return *texture;
      }
    }
    return Create<RenderTexture>(width, height, has_depth);
  }

  void Return(RenderTexture& texture) { idle_.push_back({&texture, Time::Frame()}); }

 private:
  static constexpr int kIdleFrames = 15;

  struct Idle {
    Ref<RenderTexture> texture;
    int64_t since;
  };

  void Trim() {
    std::erase_if(idle_, [](const Idle& idle) {
      // A texture returned in frame 100 is kept while the frame is 115 and destroyed once it is
      // 116.
      bool stale = Time::Frame() - idle.since > kIdleFrames;
      if (stale) DestroyNow(idle.texture);
      return stale;
    });
  }

  std::vector<Idle> idle_;
  // Declared after `idle_` and so destroyed before it, as its callback uses that list.
  Subscription trimming_ = Events().frame_ended.Subscribe([this] { Trim(); });
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool has_depth)
    : width_(width), height_(height), has_depth_(has_depth) {
  Image::CheckSize(width, height);
  if (width == 0 || height == 0) throw std::invalid_argument("a render texture is at least 1 by 1");
}

Image RenderTexture::ReadPixels() { return Graphics::Device().Read(*this); }

TemporaryTexture::TemporaryTexture(int width, int height, bool has_depth)
    : texture_(&Slot<TexturePool>().Take(width, height, has_depth)) {}

TemporaryTexture::~TemporaryTexture() { Slot<TexturePool>().Return(*texture_); }

}  // namespace skiff
