#include "platform/native_ui/web_view_frame_helper.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff::WebViewFrameHelper {

WebView* CreateWebView(UIWidget* widget) {
  if (!widget || !widget->active()) return nullptr;
  widget->UpdateAnchors();
  const Camera* camera = widget->anchor_camera();
  if (!camera) return nullptr;

  const std::array<Vector3, 4> corners = widget->WorldCorners();
  const Vector3 bottom_left = camera->WorldToScreenPoint(corners[0]);
  const Vector3 top_left = camera->WorldToScreenPoint(corners[1]);
  const Vector3 top_right = camera->WorldToScreenPoint(corners[2]);
  return CreateWebView(&widget->object(), bottom_left.x, Host::Current().screen.height - top_left.y,
                       top_right.x - top_left.x, top_left.y - bottom_left.y);
}

WebView* CreateWebView(SceneObject* object, float x, float y, float width, float height) {
  if (!object || !object->active()) return nullptr;
  WebView& view = object->GetOrAddComponent<WebView>();
  GameDebug::Log(
      fmt::format("WebView frame: x={:g} y={:g} width={:g} height={:g}", x, y, width, height));
  view.SetFrame({x, y, width, height});
  return &view;
}

}  // namespace skiff::WebViewFrameHelper
