#include "engine/reflect/describe.h"
#include "ui/render_queue/ui_bone_render_queue.h"
#include "ui/render_queue/ui_effect_render_queue.h"
#include "ui/render_queue/ui_effect_render_queue_sync.h"

namespace skiff {
namespace {

const auto kProxy =
    Describe<UIRenderQueueProxy, Component>(
        "UIRenderQueueProxy", "Sorts renderers among a panel's widgets, through an invisible one.")
        .Property("renderQ", &UIRenderQueueProxy::renderQ)
        .Doc("The render queue that was last applied.")
        .Method("Setup(depth)", &UIRenderQueueProxy::Setup)
        .Doc("From now on they are drawn as a widget of that depth would be.")
        .Method("ResetDepth()", &UIRenderQueueProxy::ResetDepth)
        .Method("UpdateRenderQ(queue)", &UIRenderQueueProxy::UpdateRenderQ);

const auto kBone =
    Describe<UIBoneRenderQueue, UIRenderQueueProxy>(
        "UIBoneRenderQueue", "Sorts one renderer among the widgets, by its shared material.")
        .Stored("_PerRenderer", &UIBoneRenderQueue::_PerRenderer)
        .Doc("Without one set, the first on or below its object.");

const auto kEffect =
    Describe<UIEffectRenderQueue, UIRenderQueueProxy>(
        "UIEffectRenderQueue", "Sorts all the renderers of an effect among the widgets.")
        .Stored("needClip", &UIEffectRenderQueue::needClip)
        .Doc("Whether their \"_ClipRange\" is the panel's region rather than the whole view.")
        .Method("RecalculateEffectRegion()", &UIEffectRenderQueue::RecalculateEffectRegion);

const auto kSync = Describe<UIEffectRenderQueueSync, Component>(
                       "UIEffectRenderQueueSync", "Draws an effect with the nearest widget above.")
                       .Stored("additiveQueue", &UIEffectRenderQueueSync::additiveQueue)
                       .Doc("Added to that widget's render queue.")
                       .Stored("needClip", &UIEffectRenderQueueSync::needClip);

}  // namespace
}  // namespace skiff
