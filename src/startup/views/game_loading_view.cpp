/*
 * Looks up the elements of the loading view once, by their paths in the template, so that the
 * controller can use the references without searching again.
 */
#include "startup/views/game_loading_view.h"

#include "startup/views/built_in_view.h"

namespace skiff {

// The first path that is missing or lacks its component throws, and the fields after it stay
// unset. Renaming or moving an element in the template therefore needs the same change here.
void GameLoadingView::Bind(const Component& root) {
  LogoTexture_UITexture = FindElement<UITexture>(root, "Container/LogoTexture");
  InitBgTexture_UITexture = FindElement<UITexture>(root, "Container/InitBgTexture");
  tipsLbl = FindElement<UILabel>(root, "Container/tipsLbl");
  VersionLabel_UILabel = FindElement<UILabel>(root, "Container/RightAnchor/VersionLabel");

  // Field and template names cross here: DownloadObj is the element UpdateTip, while UpdateTipObj
  // is UpdateAll. The buttons follow the element names, so UpdateTip_OkBtn belongs to DownloadObj.
  DownloadObj = &FindElement(root, "Container/UpdateTip");
  UpdateTip_OkBtn = FindElement<UIButton>(root, "Container/UpdateTip/OkBtn");
  UpdateTipObj = &FindElement(root, "Container/UpdateAll");
  UpdateAll_OkBtn = FindElement<UIButton>(root, "Container/UpdateAll/OkBtn");

  UpdateInfoObj = &FindElement(root, "Container/UpdateRes");
  UpdateRes_CloseBtn = FindElement<UIButton>(root, "Container/UpdateRes/CloseBtn");
  UpdateRes_CurVersion = FindElement<UILabel>(root, "Container/UpdateRes/CurVersion");
  UpdateRes_TargetVersion = FindElement<UILabel>(root, "Container/UpdateRes/TargetVersion");
  UpdateRes_TotleSize = FindElement<UILabel>(root, "Container/UpdateRes/TotleSize");
  UpdateRes_OkBtn = FindElement<UIButton>(root, "Container/UpdateRes/OkBtn");
  UpdateRes_OkLabel = FindElement<UILabel>(root, "Container/UpdateRes/OkBtn/Label");

  // The panel is held as an object because it is switched on and off as a whole.
  UpdateSlider = &FindElement(root, "Container/UpdateSlider");
  UpdateSlider_Slider = FindElement<UISlider>(root, "Container/UpdateSlider/Slider");
  UpdateSlider_NetType = FindElement<UILabel>(root, "Container/UpdateSlider/NetType");
  UpdateSlider_CurVersion = FindElement<UILabel>(root, "Container/UpdateSlider/CurVersion");
  UpdateSlider_UpdatePro = FindElement<UILabel>(root, "Container/UpdateSlider/Slider/UpdatePro");
  UpdateSlider_Proportion = FindElement<UILabel>(root, "Container/UpdateSlider/Slider/Proportion");
}

}  // namespace skiff
