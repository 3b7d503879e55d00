/*
 * Binds the script names of the web page view and of the edges it can slide in from, during static
 * initialisation.
 */
#include "engine/host/web_view.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kWebViewEdge =
    DescribeEnum<WebViewEdge>("WebViewEdge", "The screen edge that a page slides in from.",
                              {{"None", WebViewEdge::None},
                               {"Top", WebViewEdge::Top},
                               {"Left", WebViewEdge::Left},
                               {"Bottom", WebViewEdge::Bottom},
                               {"Right", WebViewEdge::Right}});

// The frame is listed with SetFrame beside the field, unlike the url, which is given with its
// getter alone and is loaded through Load.
const auto kWebView =
    Describe<WebView, Component>(
        "WebView", "A web page over a part of the screen. The desktop opens it in the browser.")
        .Stored("frame", &WebView::frame, &WebView::SetFrame)
        .Doc("In pixels, from the top-left corner of the screen.")
        .Property("url", &WebView::url)
        .Property("isShown", &WebView::shown)
        .Method("SetUseWideViewPort(wide)", &WebView::SetUseWideViewPort)
        .Method("SetLoadWithOverviewMode(overview)", &WebView::SetLoadWithOverviewMode)
        .Method("Load(url)", &WebView::Load)
        .Method("Show(fade, edge, seconds)",
                [](WebView& view, std::optional<bool> fade, std::optional<WebViewEdge> edge,
                   std::optional<float> seconds) {
                  // The braces fill the options by position, so fade, edge and seconds must stay
                  // in this order. Show() gives no fade, no edge and 0 seconds; Show(true) changes
                  // only the fade and still takes 0 seconds.
                  view.Show({fade.value_or(false), edge.value_or(WebViewEdge::None),
                             seconds.value_or(0)});
                })
        .Method("Hide()", &WebView::Hide);

}  // namespace
}  // namespace skiff
