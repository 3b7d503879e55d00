/*
 * Gives scripts the panel and its two enums. The entries about clipping and render queues feed
 * UIBatcher, which turns them into the region and the queue numbers of the panel's draw calls.
 */
#include "toolkit/panels/ui_panel.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Clipping = UIPanel::Clipping;
using Queue = UIPanel::RenderQueue;

// UIBatcher::Clip takes in only panels set to SoftClip, so ConstrainButDontClip has a region but
// hides nothing, neither of its own nor of the panels below it.
const auto kClipping = DescribeEnum<Clipping>(
    "UIPanel.Clipping",
    "Whether a panel has a region, and whether that hides what lies outside it.",
    {{"None", Clipping::None},
     {"SoftClip", Clipping::SoftClip},
     {"ConstrainButDontClip", Clipping::ConstrainButDontClip}});

const auto kRenderQueue = DescribeEnum<Queue>(
    "UIPanel.RenderQueue",
    "Where the render queues of a panel's draw calls begin: after the panel before, or at its own.",
    {{"Automatic", Queue::Automatic}, {"StartAt", Queue::StartAt}});

// A clipRegion of (10, 0, 200, 100) spans x from -90 to 110 and y from -50 to 50. With a
// startingRenderQueue of 3000 and three draw calls, the calls take 3000 to 3002, and a
// uiEffectDrawCallCount of 2 then keeps 3003 and 3004 free. Find is a static that starts from a
// transform, so scripts need no panel to call it.
const auto kUIPanel =
    Describe<UIPanel, UIRect>("UIPanel", "Draws, clips and fades the widgets below it.")
        .Stored("depth", &UIPanel::depth, &UIPanel::SetDepth)
        .Doc("A panel of greater depth is drawn later and hit first.")
        .Stored("clipping", &UIPanel::clipping)
        .Stored("clipRegion", &UIPanel::clip_region, &UIPanel::SetClipRegion)
        .Doc("(centre x, centre y, width, height)")
        .Stored("clipOffset", &UIPanel::clip_offset, &UIPanel::SetClipOffset)
        .Stored("clipSoftness", &UIPanel::clipSoftness)
        .Stored("renderQueue", &UIPanel::renderQueue)
        .Stored("startingRenderQueue", &UIPanel::startingRenderQueue)
        .Stored("uiEffectDrawCallCount", &UIPanel::uiEffectDrawCallCount)
        .Doc("Queue numbers kept free after its draw calls, for effects.")
        .Property("width", &UIPanel::width)
        .Property("height", &UIPanel::height)
        .Property("drawCallCount", &UIPanel::draw_call_count)
        .Property("onClipMove", &UIPanel::onClipMove)
        .Method("SetRect(centerX, centerY, width, height)", &UIPanel::SetRect)
        .Method("IsVisible(worldPoint)", &UIPanel::IsVisible)
        .Static("Find(transform)", &UIPanel::Find)
        .Doc("The nearest panel on it or above it.")
        .Static("RebuildAllPanel()", &UIPanel::RebuildAllPanel);

}  // namespace
}  // namespace skiff
