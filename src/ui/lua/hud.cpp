#include "ui/hud/hud.h"

#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "ui/hud/screen_follow_target.h"
#include "ui/hud/ui_follow_target.h"

namespace skiff {
namespace {

const auto kHud =
    Describe<Hud, Component>("Hud",
                             "A UI element that stays over a thing in the world. Its object is "
                             "inactive while the target is off screen or behind the camera.")
        .Stored("target", &Hud::target)
        .Stored("targetPosOffest", &Hud::targetPosOffest)
        .Doc("Added to the target's world position.")
        .Stored("gameCamera", &Hud::gameCamera)
        .Stored("uiCamera", &Hud::uiCamera)
        .Stored("isAutoUpdate", &Hud::isAutoUpdate)
        .Doc("Becomes true when it wakes. While false it is neither moved, shown nor hidden.")
        .Method("CheckShow()", &Hud::CheckShow)
        .Doc("Updates it now.")
        .Static("CallUpdateAll()", &Hud::CallUpdateAll)
        .Doc("Updates every element now, as the host does after `lateupdate`.")
        .Method("Awake()", &Hud::OnWake)
        .Method("Start()", &Hud::OnStart)
        .Doc("Has it updated from now on, without waiting for the next frame.")
        .Method("OnDestroy()", &Hud::OnDestroy)
        .Doc("Ends its updates, and forgets the target and the cameras.");

const auto kScreenFollowTarget =
    Describe<ScreenFollowTarget, Component>(
        "ScreenFollowTarget",
        "Stays over a thing in the world, and hides its children while that is out of view.")
        .Stored("target", &ScreenFollowTarget::target)
        .Doc("Must be set by the time it starts.")
        .Stored("offset", &ScreenFollowTarget::offset)
        .Stored("gameCamera", &ScreenFollowTarget::gameCamera)
        .Doc("By default, the one that draws the target's layer.")
        .Stored("uiCamera", &ScreenFollowTarget::uiCamera)
        .Doc("By default, the one that draws its own layer.")
        .Stored("disableIfInvisible", &ScreenFollowTarget::disableIfInvisible)
        .Doc("When false, only a target behind the camera hides it.")
        .Stored("AlwaysVisible", &ScreenFollowTarget::AlwaysVisible)
        .Method("SetVisible(val)", &ScreenFollowTarget::SetVisible);

const auto kFollowTarget =
    Describe<UIFollowTarget, Component>(
        "UIFollowTarget", "Keeps its object at the world position of another, plus an offset.")
        .Stored("mTarget", &UIFollowTarget::mTarget)
        .Stored("mOffset", &UIFollowTarget::mOffset)
        .Method("Setup(obj)", [](UIFollowTarget& self, SceneObject* obj) { self.Setup(obj); })
        .ExactCount()
        .Method("Setup(obj, keepCurrentOffset)",
                [](UIFollowTarget& self, SceneObject* obj, bool keep) { self.Setup(obj, keep); })
        .Doc("With true, it stays where it now is relative to `obj`.")
        .Method("Setup(obj, offset)", [](UIFollowTarget& self, SceneObject* obj, Vector3 offset) {
          self.Setup(obj, offset);
        });

}  // namespace
}  // namespace skiff
