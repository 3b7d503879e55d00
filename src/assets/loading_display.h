// The loading screen as the content updater and the common preload see it. The loading view
// implements it and attaches itself while it is open.
#pragma once

#include <functional>
#include <string>

namespace skiff::AssetPipeline {

class LoadingDisplay {
 public:
  // The attached display. Without one, progress goes unseen and prompts are accepted at once.
  static LoadingDisplay& Current();
  // Null detaches. The display must stay alive until then.
  static void Attach(LoadingDisplay* display);

  virtual ~LoadingDisplay() = default;

  // Asks whether to download that much; only the user's OK calls `on_ok`.
  virtual void ShowUpdateInfo(std::function<void()> on_ok, const std::string& size_text) = 0;
  // `progress` runs from 0 to 100.
  virtual void ShowUpdateSlider(std::function<void()> on_ok, int progress,
                                const std::string& proportion) = 0;
  // Hides the prompt or the slider.
  virtual void ResetTipsObj() = 0;
};

}  // namespace skiff::AssetPipeline
