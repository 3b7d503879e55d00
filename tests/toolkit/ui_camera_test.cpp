/*
 * Checks how pointer, touch and key input turns into events on widgets, and which widget a point
 * hits. Boxes write the events they receive into one shared list, and a test injects input, steps
 * the frames and compares that list, so the order of events is part of what is checked. Later
 * tests look up objects by path and click them where they are not covered.
 */
#include "toolkit/input/ui_event_listener.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

using testing::ElementsAre;

class UIPointer : public UITest {
 protected:
  // A box that notes what it is told, other than of hovering.
  UITexture& AddSpy(std::string name, Vector2 position = {}, SceneObject* parent = nullptr) {
    UITexture& box = AddBox(std::move(name), position, Vector2(100), parent);
    UIEventListener& listener = UIEventListener::Get(box.object());
    listener.onClick = Note("click");
    listener.onDoubleClick = Note("double click");
    listener.onPress = NoteFlag("press", "release");
    listener.onDragStart = Note("drag start");
    listener.onDragEnd = Note("drag end");
    listener.onDragOver = Note("over");
    listener.onDragOut = Note("out");
    // The handler made by Note is called at once, since only here is the name of the dragged
    // object known.
    listener.onDrop = [this](SceneObject& self, SceneObject& dragged) {
      Note("gets " + dragged.name())(self);
    };
    return box;
  }

  UIEventListener::Handler<> Note(std::string what) {
    return [this, what](SceneObject& self) { notes_.push_back(self.name() + " " + what); };
  }
  UIEventListener::Handler<bool> NoteFlag(std::string on, std::string off) {
    return [=, this](SceneObject& self, bool flag) { Note(flag ? on : off)(self); };
  }
  // Reading empties the list, so each expectation covers only what happened since the one before.
  std::vector<std::string> Notes() { return std::exchange(notes_, {}); }

  std::string Hit(Vector2 point) {
    std::optional<UIHit> hit = UICamera::Raycast(ToScreen(point));
    return hit ? hit->object->name() : "nothing";
  }

 private:
  std::vector<std::string> notes_;
};

TEST_F(UIPointer, ClicksAndDoubleClicks) {
  AddSpy("A");
  Subscription global = UICamera::onClick().Subscribe(Note("seen by all"));
  ClickAt({0, 0});
  EXPECT_THAT(Notes(), ElementsAre("A press", "A release", "A seen by all", "A click"));
  global = {};

  // A movement of about 7 pixels is still a click and starts no drag. Coming soon after the first
  // click, it makes a double click.
  Pull({0, 0}, {5, 5});
  Release();
  EXPECT_THAT(Notes(), ElementsAre("A press", "A release", "A click", "A double click"));
  // This click follows quickly too, but the double click has used up the one before it. The next
  // comes a second later, too late to pair.
  ClickAt({0, 0});
  StepFor(1);
  ClickAt({0, 0});
  EXPECT_THAT(Notes(), testing::Not(testing::Contains("A double click")));
}

TEST_F(UIPointer, ADragEndsInADropAndNoClick) {
  Vector2 total(0);
  UIEventListener::Get(AddSpy("A").object()).onDrag = [&](SceneObject&, Vector2 delta) {
    total += delta;
  };
  AddSpy("B", {200, 0});
  Pull({0, 0}, {200, 10}, 40);
  Release();
  // The boxes end at x 50 and begin again at 150, so for a while the pointer is over neither, and
  // A is left well before B is entered.
  EXPECT_THAT(Notes(), ElementsAre("A press", "A drag start", "A over", "A out", "B over", "B out",
                                   "A drag end", "A release", "B gets A"));
  // The total is the whole way, so the movement made before the drag was recognised is not lost.
  EXPECT_THAT(total, IsAt(200, 10));
}

TEST_F(UIPointer, FingersAreFollowedApartAndACancelledOneDoesNotClick) {
  AddSpy("A");
  AddSpy("B", {200, 0});
  for (auto [finger, phase] : {std::pair(0, TouchPhase::Began),
                               {1, TouchPhase::Began},
                               {0, TouchPhase::Canceled},
                               {1, TouchPhase::Ended}}) {
    Input::Inject::Finger(finger, phase, ToScreen({finger * 200, 0}));
    Step();
  }
  EXPECT_THAT(Notes(), ElementsAre("A press", "B press", "A release", "B release", "B click"));
  Step();
  // The second finger was 200 right of the middle of a 1280 by 720 screen. A frame without touches
  // keeps its position.
  EXPECT_THAT(UICamera::last_event_position(), IsAt(840, 360));
}

TEST_F(UIPointer, HoverTooltipWheelSelectionAndKeys) {
  UIEventListener& listener = UIEventListener::Get(AddBox("A").object());
  listener.onHover = NoteFlag("enter", "leave");
  listener.onTooltip = NoteFlag("tip", "no tip");
  listener.onSelect = NoteFlag("select", "deselect");
  listener.onSubmit = Note("submit");
  listener.onScroll = [&](SceneObject& self, float by) { NoteFlag("up", "down")(self, by > 0); };
  listener.onKey = [&](SceneObject& self, KeyCode key) { Note(std::to_string(int(key)))(self); };

  MoveMouse({0, 0});
  Input::Inject::Scroll({0, -1});
  StepFor(3);
  ClickAt({0, 0});
  Input::Inject::KeyPress(KeyCode::Return);
  Step();
  // Clicking beside the box takes the hover and the selection away, so the second Return reaches
  // nobody and adds no note.
  ClickAt({300, 0});
  Input::Inject::KeyPress(KeyCode::Return);
  Step();
  EXPECT_THAT(Notes(), ElementsAre("A enter", "A down", "A tip", "A no tip", "A select", "A 13",
                                   "A submit", "A leave", "A deselect"));
}

TEST_F(UIPointer, HitsTheTopmostWidgetThatShows) {
  AddBox("Back", {}, {600, 600}).SetDepth(900);
  UIPanel& clip = AddClipPanel("Clip", {}, {100, 100});
  clip.SetDepth(5'507'100);
  UITexture& low = AddBox("Low", {}, {400, 400}, &clip.object());
  UITexture& high = AddBox("High", {}, {400, 400}, &clip.object());
  low.SetDepth(-1);
  EXPECT_EQ(Hit({0, 0}), "High");
  // The panel shows only x -50 to 50 of its 400 wide boxes, and what is clipped away cannot be
  // hit. Inside it the panel's depth decides, so Back loses despite its own 900.
  EXPECT_EQ(Hit({100, 0}), "Back");
  EXPECT_EQ(Hit({400, 0}), "nothing");

  high.hitCheck = [](Vector3 point) { return point.x > 0; };
  EXPECT_EQ(Hit({10, 0}), "High");
  // A refused hit check lets the point fall through to the next widget below.
  EXPECT_EQ(Hit({-10, 0}), "Low");
  clip.SetAlpha(0);
  EXPECT_EQ(Hit({0, 0}), "Back");
  // Mask 1 admits only layer 0, while the widgets are on kUILayer, 5.
  UICamera::EventHandler()->eventReceiverMask = 1;
  EXPECT_EQ(Hit({0, 0}), "nothing");
}

TEST_F(UIPointer, AHandlerMayDestroyTheWholeUI) {
  UIEventListener::Get(AddSpy("A").object()).onDragStart = [&](SceneObject&) { DestroyNow(root); };
  // The screen position is worked out beforehand, and the mouse moved without MoveMouse, because
  // ToScreen needs the root and the camera, which the handler destroys.
  Vector2 start = ToScreen({0, 0});
  PressAt({0, 0});
  Input::Inject::MouseMove(start + 30.0f);
  Step(2);
  Release();
  EXPECT_THAT(Notes(), ElementsAre("A press"));
}

TEST_F(UIPointer, FindsWhereAnObjectCanBeClicked) {
  SceneObject& dialog = UITools::AddChild(*root, "Dialog");
  AddSpy("NotOk", {-200, 0}, &dialog);
  AddSpy("Ok", {200, 0}, &dialog);
  UITexture& cover = AddBox("Cover", {220, 0}, {60, 200});
  cover.SetDepth(1);
  // The cover spans x 190 to 250 and hides the middle of "Ok", so the click must land on the strip
  // from 150 to 190.
  EXPECT_TRUE(Click("Dialog/Ok"));
  EXPECT_THAT(Notes(), testing::Contains("Ok click"));

  cover.SetWidth(200);
  // Now "Ok" is covered entirely. "NotOk" is free, but path parts match whole names only, so
  // neither "Ok" nor "log/NotOk" finds it.
  EXPECT_FALSE(Click("Ok"));
  EXPECT_FALSE(Click("log/NotOk"));
}

// Each path presses its own box, also while boxes of the same name show.
TEST_F(UIPointer, TheShortestPathToAnObjectFindsItAlone) {
  SceneObject& dialog = UITools::AddChild(*root, "Dialog");
  SceneObject& xdialog = UITools::AddChild(*root, "XDialog");
  SceneObject& hidden = UITools::AddChild(*root, "Hidden");
  struct Case {
    UITexture& box;
    const char* path;
  };
  const SceneObject* clicked = nullptr;
  // The list is built before the loop starts, so all four boxes already show when the first path
  // is worked out.
  for (Case each : {Case{AddBox("Ok", {-300, 0}, Vector2(100), &dialog), "Dialog/Ok"},
                    Case{AddBox("Ok", {-150, 0}, Vector2(100), &xdialog), "XDialog/Ok"},
                    Case{AddBox("Ok", {0, 0}, Vector2(100), &hidden), "Hidden/Ok"},
                    Case{AddBox("NotOk", {150, 0}, Vector2(100), &dialog), "NotOk"}}) {
    UIEventListener::Get(each.box.object()).onClick = [&](SceneObject& self) { clicked = &self; };
    EXPECT_EQ(UITools::ShortestPathTo(each.box.object()), each.path);
    EXPECT_TRUE(Click(each.path)) << each.path;
    EXPECT_EQ(clicked, &each.box.object()) << each.path;
  }
  // Hidden ones count, since they may show later; twins get their whole path.
  xdialog.SetActive(false);
  hidden.SetActive(false);
  EXPECT_EQ(UITools::ShortestPathTo(dialog.transform().Find("Ok")->object()), "Dialog/Ok");
  // With two equal endings "Dialog/Ok" no longer tells the objects apart.
  SceneObject& twin = UITools::AddChild(*root, "Dialog");
  EXPECT_EQ(UITools::ShortestPathTo(UITools::AddChild(twin, "Ok")), "UIRoot/Dialog/Ok");
  // A namesake at the top of a scene, whose whole path is its name, counts too.
  SceneObject::New("Top").SetActive(false);
  EXPECT_EQ(UITools::ShortestPathTo(UITools::AddChild(*root, "Top")), "UIRoot/Top");
}

}  // namespace
}  // namespace skiff
