#include "platform/native_ui/web_view_frame_helper.h"

#include "engine/reflect/describe.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

using WebViewFrameHelper::CreateWebView;

const auto kWebViewFrameHelper =
    DescribeStatics("WebViewFrameHelper", "Places a web view over a part of the UI.")
        .Static("CreateWebView(widget)", [](UIWidget* widget) { return CreateWebView(widget); })
        .Doc("Over the widget's screen rectangle; nil when the widget is not active.")
        .ExactCount()
        .Static("CreateWebView(object, x, y, width, height)",
                [](SceneObject* object, float x, float y, float width, float height) {
                  return CreateWebView(object, x, y, width, height);
                })
        .Doc("In pixels from the top-left corner of the screen; nil when the object is inactive.");

}  // namespace
}  // namespace skiff
