/*
 * Runs one shared overlay through static calls that forward to the instance in TheOverlay. A
 * counted Show raises the count and a Stop lowers it; _Reset clears the state and hides the object
 * when the count falls below one, when the timer fires or on request. Setup has to come first,
 * since it fills the slot that the other calls test.
 */
#include "ui/tips/request_loading_tip.h"

#include <algorithm>

#include "core/log/game_debuger.h"
#include "engine/physics/collider.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/layers/layer_manager.h"
#include "ui/views/auto_cacher_helper.h"

namespace skiff {
namespace {

Ref<RequestLoadingTip>& TheOverlay() { return Slot<Ref<RequestLoadingTip>>(); }

}  // namespace

void RequestLoadingTipPrefab::InitElementBinding() {
  Bind(LoadingGroup_Transform, "LoadingGroup");
  Bind(TipLabel_UILabel, "LoadingGroup/TipLabel");
  Bind(CircleSprite_UISprite, "LoadingGroup/CircleSprite");
  Bind(BgSprite_UISprite, "LoadingGroup/BgSprite");
  Bind(BlackSprite_BoxCollider, "BlackSprite");
}

void RequestLoadingTip::Setup() {
  if (TheOverlay()) return;
  SceneObject* original = AutoCacherHelper::LoadTemplate(RequestLoadingTipPrefab::NAME);
  if (!original) return;
  SceneObject* parent = LayerManager::Root().UITipsRoot;
  if (!parent) return Log::Error("RequestLoadingTip Setup not find parent");

  SceneObject& copy = UITools::AddChild(*parent, *original);
  copy.SetName("RequestLoadingTip");
  TheOverlay() = &SceneObjectExt::GetMissingComponent<RequestLoadingTip>(copy);
  TheOverlay()->InitView();
}

void RequestLoadingTip::Show(const std::string& tip, bool showCircle, bool boxCollider,
                             float autoCloseTime) {
  if (!TheOverlay() || !(showCircle || boxCollider)) return;
  TheOverlay()->_Show(tip, showCircle, boxCollider, autoCloseTime);
}

void RequestLoadingTip::Stop(const std::string& tip) {
  if (TheOverlay()) TheOverlay()->_Stop(tip);
}

void RequestLoadingTip::Reset() {
  if (TheOverlay()) TheOverlay()->_Reset();
}

void RequestLoadingTip::InitView() {
  view_.Setup(transform());
  object().SetActive(false);
}

void RequestLoadingTip::_Show(const std::string& tip, bool showCircle, bool boxCollider,
                              float autoCloseTime) {
  ++count_;
  tips_.push_back(tip);
  // The latest call decides for the whole overlay: a Show without the circle hides the one that a
  // request still waiting had asked for.
  if (Transform* group = view_.LoadingGroup_Transform) group->object().SetActive(showCircle);
  if (BoxCollider* blocker = view_.BlackSprite_BoxCollider) blocker->SetEnabled(boxCollider);
  object().SetActive(true);

  // Without a positive time, a timer that is already running stays, and its reset will end this
  // request too.
  if (autoCloseTime > 0) {
    CancelCalls();
    CallLater("_Reset", autoCloseTime);
  }
}

void RequestLoadingTip::_Stop(const std::string& tip) {
  --count_;
  // Takes off a single match, so that two requests with the same tip keep an entry each.
  if (auto found = std::ranges::find(tips_, tip); found != tips_.end()) tips_.erase(found);
  GameDebuger::Log("RequestLoadingTipStop " + std::to_string(count_));
  // A Stop that comes after a reset brings the count to -1, and the reset here puts it back to 0.
  if (count_ < 1) _Reset();
}

void RequestLoadingTip::_Reset() {
  count_ = 0;
  tips_.clear();
  // A timer left over from this round would cut short the requests of a later one.
  CancelCalls();
  object().SetActive(false);
}

}  // namespace skiff
