#include "assets/loading_display.h"

#include "engine/base/slot.h"

namespace skiff::AssetPipeline {
namespace {

class NoDisplay : public LoadingDisplay {
  void ShowUpdateInfo(std::function<void()> on_ok, const std::string&) override { on_ok(); }
  void ShowUpdateSlider(std::function<void()>, int, const std::string&) override {}
  void ResetTipsObj() override {}
};

struct Displays {
  LoadingDisplay* attached = nullptr;
  NoDisplay none;
};

}  // namespace

LoadingDisplay& LoadingDisplay::Current() {
  Displays& displays = Slot<Displays>();
  return displays.attached ? *displays.attached : displays.none;
}

void LoadingDisplay::Attach(LoadingDisplay* display) { Slot<Displays>().attached = display; }

}  // namespace skiff::AssetPipeline
