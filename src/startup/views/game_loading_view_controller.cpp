/*
 * Drives the loading screen, both for direct callers and as the LoadingDisplay of the asset
 * pipeline. Opening binds the elements, wires the buttons and attaches the controller as the
 * current display. A prompt shows one panel and stores one callback, and any OK button leads to
 * OnOk, which hides the panels and runs that callback. Destruction detaches the display and
 * releases the two pictures.
 */
#include "startup/views/game_loading_view_controller.h"

#include <fmt/core.h>

#include "assets/loading/asset_manager.h"
#include "core/text/multi_language_manager.h"
#include "engine/render/texture.h"
#include "platform/device/platform_api.h"
#include "startup/texts.h"

namespace skiff {
namespace {

void ReleasePicture(UITexture* widget) {
  // The reference is null if binding stopped before it reached this widget.
  if (!widget) return;
  Destroy(widget->main_texture());
  widget->SetMainTexture(nullptr);
}

void LoadPicture(UITexture& widget, const std::string& path) {
  // The old texture is destroyed, not just replaced, so ShowSplash after ShowLoadingBg leaves no
  // unused background behind.
  ReleasePicture(&widget);
  widget.SetMainTexture(&AssetPipeline::AssetManager::LoadStreamingAssetsTexture(path));
}

}  // namespace

GameLoadingViewController& GameLoadingViewController::OpenView(const std::string& version) {
  if (!instance()) {
    Open("Built-inAssets/GameLoadingView").view_.VersionLabel_UILabel->SetText(version);
  }
  return *instance();
}

void GameLoadingViewController::ShowTips(const std::string& tips) {
  if (!instance()) return;
  UILabel& line = *instance()->view_.tipsLbl;
  line.object().SetActive(!tips.empty());
  line.SetText(tips);
}

void GameLoadingViewController::SetUp() {
  view_.Bind(*this);
  view_.tipsLbl->object().SetActive(false);
  view_.UpdateRes_OkLabel->SetText(LocalText(Texts::kUpdateNow));
  // One handler serves all three buttons, because at most one panel shows at a time and there is a
  // single callback.
  for (UIButton* ok : {view_.UpdateTip_OkBtn, view_.UpdateAll_OkBtn, view_.UpdateRes_OkBtn}) {
    ok->onClick.Add([this] { OnOk(); });
  }
  view_.UpdateRes_CloseBtn->onClick.Add([] { CloseView(); });
  // Hides the panels whatever their state in the template, before the pipeline can reach this
  // display.
  ResetTipsObj();
  LoadingDisplay::Attach(this);
}

void GameLoadingViewController::OnDestroy() {
  // Another display may have been attached since; it must stay in place.
  if (&LoadingDisplay::Current() == this) LoadingDisplay::Attach(nullptr);
  ReleasePicture(view_.LogoTexture_UITexture);
  ReleasePicture(view_.InitBgTexture_UITexture);
}

void GameLoadingViewController::ShowLoadingBg() {
  LoadPicture(*view_.InitBgTexture_UITexture, "Textures/loginBG");
  LoadPicture(*view_.LogoTexture_UITexture, "Textures/logo");
  view_.LogoTexture_UITexture->MakePixelPerfect();
}

void GameLoadingViewController::ShowSplash() {
  LoadPicture(*view_.InitBgTexture_UITexture, "Textures/splash");
}

void GameLoadingViewController::ShowVersion() { view_.VersionLabel_UILabel->SetText(""); }

void GameLoadingViewController::ChangeParentLayer(Transform* parent) {
  if (!parent) return;
  transform().SetParent(parent);
  transform().SetLocalPosition(Vector3(0));
}

void GameLoadingViewController::ShowDownloadTip(std::function<void()> on_ok) {
  ShowPrompt(*view_.DownloadObj, std::move(on_ok));
  Asked(*view_.DownloadObj);
}

void GameLoadingViewController::ShowUpdateTip(std::function<void()> on_ok) {
  ShowPrompt(*view_.UpdateTipObj, std::move(on_ok));
  Asked(*view_.UpdateTipObj);
}

void GameLoadingViewController::ShowUpdateInfo(std::function<void()> on_ok,
                                               const std::string& size_text) {
  ShowPrompt(*view_.UpdateInfoObj, std::move(on_ok));
  view_.UpdateRes_CurVersion->SetText("");
  view_.UpdateRes_TargetVersion->SetText("");
  view_.UpdateRes_TotleSize->SetText(LocalText(Texts::kUpdateSize, size_text));
  Asked(*view_.UpdateInfoObj);
}

void GameLoadingViewController::ShowUpdateSlider(std::function<void()> on_ok, int progress,
                                                 const std::string& proportion) {
  ShowPrompt(*view_.UpdateSlider, std::move(on_ok));
  // The progress is in percent: 45 sets the slider to 0.45 and the label to "45%".
  view_.UpdateSlider_Slider->SetValue(float(progress) * 0.01f);
  view_.UpdateSlider_NetType->SetText(
      LocalText(Texts::kNetworkInUse, PlatformAPI::getNetworkType().value_or("")));
  view_.UpdateSlider_CurVersion->SetText("");
  view_.UpdateSlider_UpdatePro->SetText(fmt::format("{}%", progress < 0 ? 100 : progress));
  view_.UpdateSlider_Proportion->SetText(progress < 0 ? "100%" : proportion);
}

void GameLoadingViewController::ShowOnly(SceneObject* panel) {
  for (const Ref<SceneObject>& each :
       {view_.DownloadObj, view_.UpdateTipObj, view_.UpdateInfoObj, view_.UpdateSlider}) {
    // A null panel equals none of the four, which is how ResetTipsObj hides them all.
    each->SetActive(each == panel);
  }
  view_.UpdateRes_CloseBtn->object().SetActive(false);
}

void GameLoadingViewController::ShowPrompt(SceneObject& panel, std::function<void()> on_ok) {
  ShowOnly(&panel);
  // Hiding the panel later doesn't bring the tip line back; the next ShowTips with a text does.
  view_.tipsLbl->object().SetActive(false);
  view_.VersionLabel_UILabel->object().SetActive(false);
  // Replaces the callback of an earlier prompt, which is then not called.
  callback_ = std::move(on_ok);
}

void GameLoadingViewController::Asked(const SceneObject& prompt) {
  DialogShown()("Update prompt", TextOf(prompt), ButtonsOf(prompt));
}

void GameLoadingViewController::OnOk() {
  ResetTipsObj();
  // Runs a copy, since the callback may show another prompt, which assigns callback_, or close the
  // view, which destroys it. The panel is already hidden by then, so a prompt shown from the
  // callback stays visible.
  if (std::function<void()> callback = callback_) callback();
}

}  // namespace skiff
