// The loading screen: a picture, a tip line, and at most one of the update's four panels. A
// prompt's OK hides the panel and then calls its callback, which may show one again. Each prompt
// raises `DialogShown` as it shows.
#pragma once

#include <functional>

#include "assets/loading_display.h"
#include "startup/views/built_in_view.h"
#include "startup/views/game_loading_view.h"

namespace skiff {

class GameLoadingViewController : public BuiltInView<GameLoadingViewController>,
                                  public AssetPipeline::LoadingDisplay {
 public:
  // An open view stays as it is.
  static GameLoadingViewController& OpenView(const std::string& version);
  // An empty text hides the line. Nothing happens while the view is closed.
  static void ShowTips(const std::string& tips);

  void ShowLoadingBg();
  void ShowSplash();
  void ShowVersion();
  void ChangeParentLayer(Transform* parent);

  void ShowDownloadTip(std::function<void()> on_ok);
  void ShowUpdateTip(std::function<void()> on_ok);
  void ShowUpdateInfo(std::function<void()> on_ok, const std::string& size_text) override;
  // A progress below 0 reads as "100%".
  void ShowUpdateSlider(std::function<void()> on_ok, int progress,
                        const std::string& proportion) override;
  void ResetTipsObj() override { ShowOnly(nullptr); }

  const GameLoadingView& view() const { return view_; }

 private:
  friend BuiltInView;

  void SetUp();
  void OnDestroy() override;
  void ShowOnly(SceneObject* panel);
  void ShowPrompt(SceneObject& panel, std::function<void()> on_ok);
  // Once the prompt reads as it should; the progress panel asks nothing.
  static void Asked(const SceneObject& prompt);
  void OnOk();

  GameLoadingView view_;
  std::function<void()> callback_;
};

}  // namespace skiff
