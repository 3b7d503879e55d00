/*
 * Asks the script helper for a web view by widget and by object, and checks the frame it gets on a
 * screen of known size. The camera set up first ties widget units to pixels, and a second request
 * for the same object has to move the existing view.
 */
#include "engine/render/camera.h"
#include "platform/native_ui/web_view_frame_helper.h"
#include "support/script_test.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

using WebViewFrameTest = ScriptTest;

TEST_F(WebViewFrameTest, TheViewCoversItsWidgetAndMovesWhenPlacedAgain) {
  Host::Current().screen = {.width = 1920, .height = 1080};
  // One unit is two pixels, and the origin is the bottom-left corner of the screen.
  auto& camera = SceneObject::New("camera").AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographic_size = 270;
  camera.transform().SetLocalPosition({480, 270, -10});
  auto& widget = SceneObject::New("page").AddComponent<UIWidget>();
  widget.SetRect(50, 100, 150, 150);
  SetGlobal("widget", widget);
  SetGlobal("page", widget.object());

  const WebView* view = Eval<WebView*>("WebViewFrameHelper.CreateWebView(widget)");
  ASSERT_TRUE(view);
  const Rect frame = view->frame();
  // Units double to pixels and y turns over: the top edge is (100 + 150) * 2 = 500 above the
  // bottom, so it lies 1080 - 500 = 580 below the top.
  EXPECT_THAT((std::array{frame.x, frame.y, frame.width, frame.height}),
              testing::Pointwise(testing::FloatNear(0.01f), {100.0f, 580.0f, 300.0f, 300.0f}));

  EXPECT_EQ(Eval<WebView*>("WebViewFrameHelper.CreateWebView(page, 1, 2, 3, 4)"), view);
  EXPECT_EQ(view->frame(), (Rect{1, 2, 3, 4}));
  EXPECT_NE(ErrorOf("WebViewFrameHelper.CreateWebView(page, 1, 2)"), "(no error)");

  widget.SetEnabled(false);
  Run("assert(not WebViewFrameHelper.CreateWebView(widget) and not "
      "WebViewFrameHelper.CreateWebView(nil))");
  widget.object().SetActive(false);
  Run("assert(not WebViewFrameHelper.CreateWebView(page, 1, 2, 3, 4))");
}

}  // namespace
}  // namespace skiff
