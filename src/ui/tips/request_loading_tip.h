// The overlay that shows while requests wait for their answers, and may block input meanwhile. It
// counts the requests and hides when the last one stops. Until `Setup` has made it, the other
// operations do nothing.
#pragma once

#include <string>
#include <vector>

#include "ui/views/base_view.h"

namespace skiff {

class BoxCollider;
class UILabel;
class UISprite;

class RequestLoadingTipPrefab final : public BaseView {
 public:
  static constexpr char NAME[] =
      "UI/SdkAcccountPrefabs/CommonUIModule/RequestLoadingTipPrefab.prefab";

  Ref<Transform> LoadingGroup_Transform;
  Ref<UILabel> TipLabel_UILabel;
  Ref<UISprite> CircleSprite_UISprite;
  Ref<UISprite> BgSprite_UISprite;
  Ref<BoxCollider> BlackSprite_BoxCollider;

 private:
  void InitElementBinding() override;
};

class RequestLoadingTip final : public Component {
 public:
  // Makes it from the game's template under the tips root, unless it exists.
  static void Setup();

  // A request that wants neither the circle nor the collider is not counted. With a positive
  // `autoCloseTime` the overlay resets after that many seconds, in place of any earlier such time.
  static void Show(const std::string& tip, bool showCircle, bool boxCollider, float autoCloseTime);
  static void Stop(const std::string& tip);
  // Forgets every request.
  static void Reset();

  void InitView();
  void UpdateTip() {}
  void _Reset();

  // Those of the waiting requests. They are not displayed.
  const std::vector<std::string>& tips() const { return tips_; }

 private:
  void _Show(const std::string& tip, bool showCircle, bool boxCollider, float autoCloseTime);
  void _Stop(const std::string& tip);

  RequestLoadingTipPrefab view_;
  std::vector<std::string> tips_;
  int count_ = 0;
};

}  // namespace skiff
