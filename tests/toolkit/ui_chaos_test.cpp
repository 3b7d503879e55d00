/*
 * Drives a UI whose callbacks change, move and destroy objects at random while input is being
 * handled. A script supplies the functions that add objects and meddle with them, and the loop
 * below calls these and sends clicks and flicks through the result. The script's globals carry the
 * state from round to round.
 */
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

using UIChaos = UITest;

// What this looks for is a crash or a hang, so it says most under the sanitizers.
TEST_F(UIChaos, CallbacksMayChangeAnythingAtAnyMoment) {
  SetGlobal("root", root);
  SetGlobal("white", Texture::White());
  // The seed is fixed and the names are sorted, because the order of pairs is unspecified and
  // would make runs differ. The first slot keeps the root, which the changes never destroy; new
  // objects replace older ones in slots 2 to 41. Many changes fail on objects without the
  // component, hence the pcall, which also ensures that the depth is counted down again. Returning
  // true lets a hitCheck accept the pointer.
  Run(R"(
    math.randomseed(1)
    local objects, depth = {root}, 0
    local function any(list) return list[math.random(#list)] end
    local function number() return any {0, 1, -1, 2, 0.5, 30, 100, 100, -70, 2e9, -2e9} end
    local function vector() return {number(), number(), 0} end
    local kinds = {
      UITexture = {"onRender", "hitCheck"}, UIWidget = {}, UIPanel = {"onClipMove"},
      UIScrollView = {"onDragStarted", "onDragFinished", "onMomentumMove", "onStoppedMoving"},
      UIWrapContent = {"onInitializeItem"}, UICenterOnChild = {"onCenter"}, UIButton = {"onClick"},
      UIToggle = {"onChange"}, UIScrollBar = {"onChange", "onDragFinished"}, UISpring = {"onFinished"},
      UIEventListener = {"onPress", "onSelect", "onHover", "onDrag", "onDragOver", "onDrop"},
      TweenAlpha = {"onFinished"}, UIGrid = {}, UITable = {}, UIAnchor = {}}
    local names = {}
    for name in pairs(kinds) do names[#names + 1] = name end
    table.sort(names)

    local changes = {
      function(o) if o ~= root then o:SetActive(math.random(3) > 1) end end,
      function(o) if o ~= root then Object.DestroyNow(o) end end,
      function(o) if o ~= root then Object.DestroyNow(o:GetComponent(any(names))) end end,
      function(o) if o ~= root then o.transform:SetParent(any(objects).transform) end end,
      function(o) if o ~= root then o.transform.localPosition = vector() end end,
      function(o) o:GetComponent(any(names)).enabled = math.random(3) > 1 end,
      function(o) o:GetComponent(UIRect).anchors = {to = any(objects), stretch = number()} end,
      function(o) o:GetComponent(UIRect).depth = number() end,
      function(o) o:GetComponent(UIPanel).clipping = math.random(0, 2) end,
      function(o) o:GetComponent(UIScrollView).currentMomentum = vector() end,
      function(o) o:GetComponent(UIScrollView).horizontalScrollBar = any(objects) end,
      function(o) o:GetComponent(UIScrollBar).thumb = any(objects) end,
      function(o) o:GetComponent(UIWrapContent).maxIndex = number() end,
      function(o) o:GetComponent(UIArranger):Reposition() end}

    function meddle()
      depth = depth + 1
      if depth < 4 and math.random(10) == 1 then pcall(any(changes), any(objects)) end
      depth = depth - 1
      return true
    end

    made = 0
    function grow()
      local ok, object = pcall(UITools.AddChild, any {root, any(objects), any(objects)})
      if not ok then return end
      made = made + 1
      pcall(Object.DestroyNow, objects[made % 40 + 2])
      objects[math.min(made % 40 + 2, #objects + 1)] = object
      pcall(function()
        object:AddComponent(UITexture).mainTexture = white
        UITools.AddWidgetCollider(object)
        for _ = 1, 4 do
          local name = any(names)
          local component = object:AddComponent(name)
          for _, callback in ipairs(kinds[name]) do component[callback] = meddle end
        end
      end)
    end)");

  int most_draw_calls = 0;
  for (int round = 0; round < 150; ++round) {
    Run("for _ = 1, 3 do grow() end for _ = 1, 30 do meddle() end");
    // Even rounds flick, letting go while still moving, which can leave a scroll view with
    // momentum for later frames.
    round % 2 ? ClickAt({0, 0}) : Flick({0, 0}, {60, 20});
    most_draw_calls = std::max(most_draw_calls, panel->draw_call_count());
  }
  // Guards against a run in which nothing was ever shown. The maximum is used because a single
  // round may well end with an empty screen.
  EXPECT_GT(most_draw_calls, 0);
}

}  // namespace
}  // namespace skiff
