// A button's name, cost and currency icon, on the children "NameLabel", "CostLabel" and
// "CostIconSprite". A short name is spaced out. Without a name label it disables itself.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace skiff {

class UILabel;
class UISprite;

class CostButton final : public Component {
 public:
  // An element that is missing reads as empty, and takes nothing.
  std::string NameStr() const;
  void SetNameStr(std::string name);
  std::string CostStr() const;
  void SetCostStr(std::string cost);
  // 0 when the label holds no whole number.
  int Cost() const;
  void SetCost(int cost) { SetCostStr(std::to_string(cost)); }
  std::string CostIconSprite() const;
  void SetCostIconSprite(std::string name);

  // Removes the spaces from the name, and spaces it anew when its length has changed.
  void ReAdjust();

  // Does so in every frame.
  bool autoAdjust = false;

 private:
  void OnWake() override;
  void OnStart() override { ReAdjust(); }
  void OnFrame() override;

  Ref<UILabel> name_;
  Ref<UILabel> cost_;
  Ref<UISprite> icon_;
  int spaced_length_ = 0;
};

}  // namespace skiff
