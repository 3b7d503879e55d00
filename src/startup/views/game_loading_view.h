// The elements of the loading view.
#pragma once

#include "toolkit/controls/ui_button.h"
#include "toolkit/controls/ui_slider.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/widgets/ui_texture.h"

namespace skiff {

struct GameLoadingView {
  void Bind(const Component& root);

  Ref<UITexture> LogoTexture_UITexture;
  Ref<UITexture> InitBgTexture_UITexture;
  Ref<UILabel> tipsLbl;
  Ref<UILabel> VersionLabel_UILabel;

  // The prompt that leads to a new application, and the one that only says there is one.
  Ref<SceneObject> DownloadObj;
  Ref<UIButton> UpdateTip_OkBtn;
  Ref<SceneObject> UpdateTipObj;
  Ref<UIButton> UpdateAll_OkBtn;

  // The prompt to download content.
  Ref<SceneObject> UpdateInfoObj;
  Ref<UIButton> UpdateRes_CloseBtn;
  Ref<UILabel> UpdateRes_CurVersion;
  Ref<UILabel> UpdateRes_TargetVersion;
  Ref<UILabel> UpdateRes_TotleSize;
  Ref<UIButton> UpdateRes_OkBtn;
  Ref<UILabel> UpdateRes_OkLabel;

  // The progress panel.
  Ref<SceneObject> UpdateSlider;
  Ref<UISlider> UpdateSlider_Slider;
  Ref<UILabel> UpdateSlider_NetType;
  Ref<UILabel> UpdateSlider_CurVersion;
  Ref<UILabel> UpdateSlider_UpdatePro;
  Ref<UILabel> UpdateSlider_Proportion;
};

}  // namespace skiff
