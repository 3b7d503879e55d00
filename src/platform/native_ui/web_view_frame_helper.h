// Places a web view over a part of the UI. Placing one on the same object again moves it.
#pragma once

#include "engine/host/web_view.h"

namespace skiff {

class UIWidget;

namespace WebViewFrameHelper {

// Over the widget's screen rectangle. Null for a widget that is missing, not active or seen by no
// camera.
WebView* CreateWebView(UIWidget* widget);
// In pixels from the top-left corner of the screen. Null for an object that is missing or inactive.
WebView* CreateWebView(SceneObject* object, float x, float y, float width, float height);

}  // namespace WebViewFrameHelper

}  // namespace skiff
