/*
 * Notes each draw call together with the target of the pass begun last, and on `Present` makes the
 * gathered list the last frame's.
 */
#include "engine/render/null/null_device.h"

#include "engine/render/graphics.h"

namespace skiff {

const std::vector<NullDevice::Drawn>& NullDevice::LastFrame() {
  return dynamic_cast<NullDevice&>(Graphics::Device()).last_frame_;
}

void NullDevice::Draw(const DrawCall& call) {
  this_frame_.push_back({&call.mesh, call.sub_mesh, &call.material, target_});
}

void NullDevice::Present(RenderTexture&) {
  last_frame_ = this_frame_;
  this_frame_.clear();
}

}  // namespace skiff
