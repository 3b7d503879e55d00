#include "player/device/simulated_web_view.h"

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/text/ui_label.h"

namespace skiff {
namespace {

// A page is drawn over everything by a camera of its own, out of sight of the game's cameras and
// of the other pages'.
constexpr int kPageLayer = 31;
constexpr float kPageDepth = 10'000;
// Pages stand at -100000, -100004, -100008 and so on. Their cameras see one unit either way, so
// the slice from -100001 to -99999 never meets the next, from -100005 to -100003.
constexpr float kFirstPageZ = -100'000;
constexpr float kPageSpacing = 4;
constexpr int kMargin = 16;

// In the page's space a unit is a pixel.
SceneObject& NewPage(const std::string& url, Rect frame, float z) {
  SceneObject& page = SceneObject::New("SimulatedWebPage");
  Scenes::Keep(page);
  page.SetLayer(kPageLayer);
  page.transform().SetPosition({0, 0, z});
  page.AddComponent<UIPanel>();

  const Screen& screen = Host::Current().screen;
  auto& camera = page.AddComponent<Camera>();
  // The frame counts y from the top, the camera from the bottom. On a screen 800 high, a frame at
  // y 100 with height 200 starts at 1 - 300 / 800 = 0.625.
  camera.rect = {frame.x / screen.width, 1 - (frame.y + frame.height) / screen.height,
                 frame.width / screen.width, frame.height / screen.height};
  camera.orthographic = true;
  // An orthographic size is half the visible height, which makes one unit one pixel.
  camera.orthographic_size = frame.height / 2;
  camera.near_clip = -1;
  camera.far_clip = 1;
  camera.depth = kPageDepth;
  camera.culling_mask = 1 << kPageLayer;
  camera.background_color = {1, 1, 1, 1};

  auto& address = SceneObject::New("Address", &page.transform()).AddComponent<UILabel>();
  address.SetDimensions(ToInt(frame.width - 2 * kMargin), ToInt(frame.height - 2 * kMargin));
  address.SetFontSize(screen.height / 24);
  address.SetColor({0.2f, 0.25f, 0.35f, 1});
  address.Set(&LabelStyle::encoding, false);
  address.SetText(url);
  return page;
}

class SimulatedWebView : public NativeWebView {
 public:
  explicit SimulatedWebView(float z) : z_(z) {}

  void SetLayout(const WebViewLayout& layout) override {
    frame_ = layout.frame;
    Redraw();
  }
  void Load(const std::string& url) override {
    Log::Info("Device: the web view loads " + url);
    url_ = url;
    Redraw();
  }
  void Show(const WebViewTransition&) override {
    shown_ = true;
    Redraw();
  }
  void Hide() override {
    shown_ = false;
    Redraw();
  }

 private:
  void Redraw() {
    DestroyNow(page_);
    // A frame under one pixel either way shows no page.
    if (shown_ && frame_.width >= 1 && frame_.height >= 1) page_ = &NewPage(url_, frame_, z_);
  }

  float z_;
  Rect frame_;
  std::string url_;
  bool shown_ = false;
  Ref<SceneObject> page_;
};

}  // namespace

std::unique_ptr<NativeWebView> SimulatedWebViewHost::Open() {
  // The count does not go down when a view closes, so no two views of this host share a position.
  return std::make_unique<SimulatedWebView>(kFirstPageZ - kPageSpacing * opened_++);
}

}  // namespace skiff
