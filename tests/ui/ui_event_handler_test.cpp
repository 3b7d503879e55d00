/*
 * Checks which engine events a UIEventHandler passes on to Lua, and in what order. The fixture
 * installs one global Lua callback that writes each event as "id:kind arguments" into the `events`
 * table. Listen attaches a handler and subscribes it, the test then simulates input or changes a
 * component, and Events returns the log and empties it, so each expectation covers just what
 * happened since the last call.
 */
#include "ui/events/ui_event_handler.h"

#include "engine/video/video_player.h"
#include "support/paths.h"
#include "toolkit/controls/ui_slider.h"
#include "toolkit/scrolling/ui_center_on_child.h"
#include "toolkit/scrolling/ui_wrap_content.h"
#include "toolkit/text/ui_input.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

using testing::HasSubstr;

class UIEvents : public UITest {
 protected:
  UIEvents() {
    // For kind 12 the value is written as its x, y and z, other userdata by name. The list ends at
    // the first nil, since ipairs stops there. When a test defines the global `reply`, its result
    // goes back to the handler as the callback's answer.
    GlobalEventHanlder::Instance().luaGlobalCallback = FromValue<Callback>(Run(R"(
      events = {}
      return function(id, kind, ...)
        local words = {id .. ":" .. kind}
        for _, value in ipairs {...} do
          words[#words + 1] = kind == 12 and value.x .. "," .. value.y .. "," .. value.z
              or type(value) == "userdata" and value.name or tostring(value)
        end
        events[#events + 1] = table.concat(words, " ")
        if reply then return reply(...) end
      end)"));
  }

  // Becomes the script's `handler`.
  UIEventHandler& Listen(SceneObject& object, int id, const std::string& types) {
    // Both `object` and `handler` are overwritten by each call, so later scripts act on the object
    // listened to last.
    SetGlobal("object", object);
    Run("handler = object:AddComponent(UIEventHandler) handler:SetEventID(" + std::to_string(id) +
        ") for _, kind in ipairs {" + types + "} do handler:AddEventType(kind) end");
    return UIEventHandler::Get(object);
  }

  std::string Events() {
    return FromValue<std::string>(
        Run("local all = table.concat(events, '; ') events = {} return all"));
  }
};

TEST_F(UIEvents, ForwardsTheSubscribedPointerEventsOnce) {
  // Kind 2 is given twice but logged once per click. The numbers out of range, the string and the
  // kinds that belong to other components add nothing to the log.
  Listen(AddBox("A").object(), 7, "2, 2, 3, 4, 5, 6, 7, 10, -1, 1000, 'x', 1, 8, 9, 21");
  ClickAt({0, 0});
  EXPECT_EQ(Events(), "7:6; 7:5 true; 7:5 false; 7:2");
  // Removing a kind that was not subscribed, or nil, does no harm, and kind 5 is missing from the
  // next log.
  Run("handler:DelEventType(5) handler:DelEventType(51) handler:DelEventType(nil)");
  ClickAt({0, 0});
  Input::Inject::Scroll({0, 1});
  ClickAt({0, 0});
  ClickAt({300, 0});
  // Call forwards any number, subscribed or not.
  Run("handler:Call(99)");
  EXPECT_EQ(Events(), "7:2; 7:3; 7:7; 7:2; 7:6; 7:99");
}

TEST_F(UIEvents, OnlyItsOwnDragGetsPastADisabledCollider) {
  SceneObject& object = AddBox("A").object();
  Listen(object, 1, "5, 11, 12, 13, 14, 15");
  Listen(AddBox("B", {100, 0}).object(), 2, "13, 14");
  PressAt({40, 0});
  // Disabled in mid-drag: A still gets its drag events 12 and 15, but no "5 false" on release and
  // no 13 or 14. The first move, from 40 to 60, is logged as 20,0,0.
  object.GetComponent<BoxCollider>()->SetEnabled(false);
  MoveMouse({60, 0});
  MoveMouse({64, -2});
  Release();
  EXPECT_EQ(Events(), "1:5 true; 1:11; 2:14; 1:12 20,0,0; 1:12 4,-2,0; 2:13; 1:15");
}

TEST_F(UIEvents, ForwardsWhatAnInputFieldDoesAndLetsTheScriptValidate) {
  SceneObject& object = AddBox("Field").object();
  UIInput& input = object.AddComponent<UIInput>();
  input.onReturnKey = UIInput::OnReturnKey::Submit;
  Listen(object, 1, "1, 1, 9, 51");
  // A reply of one character replaces the typed one, and a number counts as its text. "bb" is too
  // long, '' is empty and 'd' has no entry, so these three add nothing and the field ends as "好4".
  Run("reply = function(typed) return ({a = '好', b = 'bb', c = '', ['你'] = 4})[typed] end");
  ClickAt({0, 0});
  Input::Inject::Text("abcd你");
  Input::Inject::KeyPress(KeyCode::Return);
  Step(2);
  EXPECT_EQ(input.value(), "好4");
  // Subscribing to kind 1 twice still leaves one submit callback and one event.
  EXPECT_THAT(Events(), testing::StartsWith("1:9; 1:51 a; 1:51 b; 1:51 c; 1:51 d; 1:51 你; 1:1"));
  EXPECT_EQ(input.onSubmit.callbacks().size(), 1u);
}

TEST_F(UIEvents, AChangeIsForwardedUntilUnsubscribedOrDestroyed) {
  UISlider& slider = Add<UISlider>("Slider");
  UIEventHandler& handler = Listen(slider.object(), 1, "8, 8");
  slider.SetValue(0.1f);
  handler.DelEventType(8);
  slider.SetValue(0.2f);
  handler.AddEventType(8);
  // Subscribed again at this point, so it is the destruction that silences the change to 0.3.
  DestroyNow(&handler);
  Step();
  slider.SetValue(0.3f);
  EXPECT_EQ(Events(), "1:8");
}

TEST_F(UIEvents, ForwardsScrollingAndLeavesATakenClipCallbackAlone) {
  UIPanel& clip = AddClipPanel("List", {}, {100, 100});
  clip.object().AddComponent<UIScrollView>();
  SceneObject& items = Add<UIWrapContent>("Items", {}, &clip.object()).object();
  items.AddComponent<UICenterOnChild>();
  for (const char* name : {"a", "b", "c"}) AddBox(name, {}, Vector2(100), &items);
  StepFor(1);
  Listen(items, 2, "31, 52");
  // Set before the handler subscribes to 41: the callback is already taken, so the drag below logs
  // no 41.
  clip.onClipMove = [](UIPanel&) {};
  Listen(clip.object(), 1, "21, 22, 24, 41");

  Drag({40, 0}, {-40, 0});
  StepFor(2);
  EXPECT_EQ(Events(), "1:21; 2:52 c 2 2; 2:31 b; 1:22; 1:24");

  // `handler` is the panel's here, the last one passed to Listen. After this renewed subscription
  // a moved clip offset is logged.
  Run("handler:DelEventType(41) handler:AddEventType(41)");
  clip.SetClipOffset(clip.clip_offset() + 1.0f);
  EXPECT_EQ(Events(), "1:41 true");
}

TEST_F(UIEvents, SomeTypesNeedTheirCompanion) {
  Listen(AddBox("A").object(), 1, "");
  for (auto [type, name] : {std::pair("31", "UICenterOnChild"),
                            {"41", "UIPanel"},
                            {"51", "UIInput"},
                            {"52", "UIWrapContent"}}) {
    // Asking for a kind whose component is not on the object raises an error that names the
    // component.
    EXPECT_THAT(ErrorOf(std::string("handler:AddEventType(") + type + ")"), HasSubstr(name));
  }
}

TEST_F(UIEvents, FindsTheVisibleHandlerUnderTheOneThatWasHit) {
  auto add = [&](std::string name, int depth, SceneObject* parent = nullptr) -> UITexture& {
    UITexture& box = AddBox(std::move(name), {}, Vector2(100), parent);
    box.SetDepth(depth);
    UIEventHandler::Get(box.object());
    return box;
  };
  auto under = [](UITexture& box) {
    // Get returns the handler already on the box, or adds one, which is how `add` gives each box
    // its handler.
    UIEventHandler* found = UIEventHandler::Get(box.object()).GetUnderHandler();
    return found ? found->name() : "nothing";
  };
  UIPanel& clip = AddClipPanel("Clip", {}, {10, 10});
  UIPanel& top = AddClipPanel("Top", {}, {500, 500});
  top.SetDepth(9);
  UITexture& dragged = add("Dragged", 0, &top.object());
  add("Clipped", 0, &clip.object());
  AddBox("No handler").SetDepth(4);
  add("Transparent", 3).SetAlpha(0);
  UITexture& first = add("First", 2);
  add("Second", 2);
  add("Lowest", 1);

  PressAt({30, 30});
  // At (30, 30) the 10 by 10 panel hides "Clipped". The box without a handler and the transparent
  // one are passed over despite their greater depth, and of the two at depth 2 the one added first
  // wins.
  EXPECT_EQ(under(dragged), "First");
  // The box that was hit is Dragged. Asked from First the answer is nothing, although Second and
  // Lowest lie at the same spot.
  EXPECT_EQ(under(first), "nothing");
  MoveMouse({0, 0});
  // Inside the small panel "Clipped" wins with depth 0 over First with depth 2.
  EXPECT_EQ(under(dragged), "Clipped");
}

TEST_F(UIEvents, AVideoPlayerIsHeardOnceForEachSubscription) {
  // Subscribing without a player on the object raises no error and logs nothing.
  Listen(UITools::AddChild(*root, "NoPlayer"), 1, "61, 62");
  auto& player = Add<VideoPlayer>("Screen");
  player.url = BuildPath("tests/movie.mp4");
  Listen(player.object(), 2, "61, 61, 62");
  // Plays the movie to its end. It first waits for playback to begin, because a player that has
  // not started yet would already count as finished.
  auto play = [&] {
    Run("object:GetComponent(VideoPlayer):Play()");
    EXPECT_TRUE(StepUntil([&] { return player.playing(); }));
    EXPECT_TRUE(StepUntil([&] { return !player.playing(); }, kFrame));
    return Events();
  };
  // Unlike kind 2 on a box, a repeated 61 is heard twice.
  EXPECT_EQ(play(), "2:61; 2:61; 2:62");
  Run("handler:DelEventType(61)");
  EXPECT_EQ(play(), "2:62");
  Run("handler:AddEventType(61) handler:DelEventType(62) handler:DelEventType(62)");
  EXPECT_EQ(play(), "2:61; 2:61");
}

}  // namespace
}  // namespace skiff
