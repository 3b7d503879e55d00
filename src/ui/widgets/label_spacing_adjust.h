// These spread a caption of two characters out: across a button, or down a vertical tab. Each acts
// on the first label on or below its object, and without one disables itself.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

class UILabel;

class LabelSpacingAdjust : public Component {
 public:
  // Removes the spaces from the caption, and spaces it anew when its length has changed.
  void ReAdjust();

  // Does so in every frame.
  bool autoAdjust = false;

 protected:
  void Respace();

 private:
  virtual void Space(UILabel& label, bool spread) = 0;

  void OnWake() override;
  void OnStart() override { ReAdjust(); }

  Ref<UILabel> label_;
  int spaced_length_ = 0;
};

class ButtonLabelSpacingAdjust final : public LabelSpacingAdjust {
  void Space(UILabel& label, bool spread) override;
  void OnFrame() override;
};

// It follows the caption's length even without `autoAdjust`.
class VTabLabelSpacingAdjust final : public LabelSpacingAdjust {
  void Space(UILabel& label, bool spread) override;
  void OnFrame() override { autoAdjust ? ReAdjust() : Respace(); }
};

}  // namespace skiff
