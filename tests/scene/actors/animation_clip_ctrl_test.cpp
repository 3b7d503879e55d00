/*
 * Swaps animation clips by name on an animated actor and reads the effect from how far its body
 * moves. An added override is only stored until `ApplyOverrides` puts it to use, and without an
 * override controller both calls change nothing.
 */
#include "scene/actors/animation_clip_ctrl.h"

#include "engine/animation/clips.h"

namespace skiff {
namespace {

using AnimationClipCtrlTest = ClipsTest;

TEST_F(AnimationClipCtrlTest, AnOverridePlaysOnceItIsApplied) {
  SceneObject& actor = Actor(R"({"type": "AnimationClipCtrl"},
      {"type": "Animator", "controller": {"asset": "Hero.overridecontroller"}})");
  SetGlobal("rise", Resources::Load("Rise"));
  Run(R"(
    clips = actor:GetComponent(AnimationClipCtrl)
    clips:AddAnimOverrides("slide", rise)
    clips:ApplyOverrides()
    clips:AddAnimOverrides("Slide", rise)
    step(16))");
  // `slide` in lower case replaces nothing, and `Slide` was added after the apply, so the old clip
  // still plays.
  EXPECT_THAT(body->local_position(), IsNear({2, 0, 0}));
  const auto& overrides = actor.GetComponent<AnimationClipCtrl>()->animOverrides;
  EXPECT_EQ(overrides.Get("Slide"), Resources::Load("Rise"));
  EXPECT_EQ(overrides.Get("Rise"), nullptr);

  Run("clips:ApplyOverrides() step(16)");
  EXPECT_THAT(body->local_position(), IsNear({2, 2, 0}));
  Run("clips:AddAnimOverrides('Slide', nil) clips:ApplyOverrides() step(16)");
  // Nil brings the old clip back, and its time ran on meanwhile: x is 2 after 16 steps and 6 after
  // 48.
  EXPECT_THAT(body->local_position(), IsNear({6, 2, 0}));
}

TEST_F(AnimationClipCtrlTest, WithoutAnOverrideControllerNothingChanges) {
  Actor(R"({"type": "AnimationClipCtrl"},
      {"type": "Animator", "controller": {"asset": "Actor.controller"}})");
  SetGlobal("rise", Resources::Load("Rise"));
  Run(R"(
    for _, object in ipairs {actor, actor:FindChild("Body")} do
      local clips = object:GetOrAddComponent(AnimationClipCtrl)
      clips:AddAnimOverrides("Slide", rise)
      clips:ApplyOverrides()
    end
    step(16))");
  EXPECT_THAT(body->local_position(), IsNear({2, 0, 0}));
}

}  // namespace
}  // namespace skiff
