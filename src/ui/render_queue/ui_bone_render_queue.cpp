/*
 * Finds a renderer when none is set and has the base class place its widget at the depth; that
 * widget's render queue later arrives in ApplyRenderQueue.
 */
#include "ui/render_queue/ui_bone_render_queue.h"

#include "engine/scene/scene_object.h"

namespace skiff {

void UIBoneRenderQueue::Setup(int depth) {
  depth_ = depth;
  if (!_PerRenderer) _PerRenderer = object().GetComponentInChildren<Renderer>(Inactive::Include);
  if (_PerRenderer) ResetDepth();
}

void UIBoneRenderQueue::ApplyRenderQueue(int queue) {
  if (!_PerRenderer) return;
  if (Material* material = _PerRenderer->shared_material()) material->SetRenderQueue(queue);
}

}  // namespace skiff
