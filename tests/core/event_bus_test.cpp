/*
 * Checks in which order the event bus calls its listeners and the ways they can be removed. Each
 * listener appends to one string shared through the fixture, so the text shows who heard what and
 * when. SendBoth fires both events and hands that text over.
 */
#include "core/events/game_event_center.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using namespace GameEventCenter;

struct TestClass1 {};
struct TestClass2 : TestClass1 {};

constexpr Event<std::string> OnTestEvent{"OnTestEvent"};
constexpr Event<TestClass1> OnTestEvent2{"OnTestEvent2"};

struct Listener : Component {
  Listener(std::string name, std::string& heard) : name(name), heard(heard) {}

  void OnText(const std::string& text) { heard += name + ":" + text + " "; }
  void OnClass(const TestClass1&) { heard += name + ":class "; }

  std::string name;
  // Refers to the fixture's string, which must outlive the component.
  std::string& heard;
};

class EventBusTest : public EngineTest {
 protected:
  Listener& Subscribed(std::string name) {
    auto& listener = SceneObject::New(name).AddComponent<Listener>(name, heard);
    AddListener(OnTestEvent, {&listener, &Listener::OnText});
    AddListener(OnTestEvent2, {&listener, &Listener::OnClass});
    return listener;
  }

  std::string SendBoth() {
    SendEvent(OnTestEvent, "x");
    // A derived object is sent through an event declared for its base class.
    SendEvent(OnTestEvent2, TestClass2());
    // Emptying the string here makes each result show just its own two sends.
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(EventBusTest, AddingAgainMovesAListenerToTheEnd) {
  RemoveListener(this);
  EXPECT_EQ(SendBoth(), "");
  Listener& a = Subscribed("a");
  Subscribed("b");
  // The move concerns this event alone: b now precedes a for the text, while the class event keeps
  // a before b.
  AddListener(OnTestEvent, {&a, &Listener::OnText});
  EXPECT_EQ(SendBoth(), "b:x a:x a:class b:class ");
}

TEST_F(EventBusTest, ListenersGoByMethodByObjectByEventOrWithTheirComponent) {
  Listener &a = Subscribed("a"), &b = Subscribed("b"), &c = Subscribed("c");
  RemoveListener(OnTestEvent, {&a, &Listener::OnText});
  RemoveListener(&b);
  EXPECT_EQ(SendBoth(), "c:x a:class c:class ");

  // Destroying the component, without any RemoveListener, must end its subscriptions; c dangles
  // from here on.
  DestroyNow(&c);
  Step();
  EXPECT_EQ(SendBoth(), "a:class ");

  EXPECT_TRUE(CheckHaveListen(OnTestEvent2));
  RemoveListener(OnTestEvent2);
  EXPECT_FALSE(CheckHaveListen(OnTestEvent2));
}

TEST_F(EventBusTest, ASendReachesTheListenersAsTheyStoodWhateverOneDoes) {
  // Added before "a", this listener clears the event and throws in mid-send. "a" must still hear
  // that send, and is gone for the next.
  AddListener(OnTestEvent, [](const std::string&) {
    RemoveListener(OnTestEvent);
    throw std::runtime_error("deaf");
  });
  Subscribed("a");
  EXPECT_EQ(SendBoth(), "a:x a:class ");
  EXPECT_TRUE(TakeError("deaf"));
  EXPECT_EQ(SendBoth(), "a:class ");
}

TEST_F(EventBusTest, OneNameIsAnotherEventForOtherArguments) {
  // Kept in a variable because RemoveListener needs the same delegate again.
  Delegate<> plain = [&] { heard += "plain "; };
  AddListener("Tick", plain);
  constexpr Event<int, int, int, int> kFour{"Tick"};
  AddListener(kFour, [&](int a, int b, int c, int d) { heard += std::to_string(a + b + c + d); });

  SendEvent(Event<>{"Tick"});
  // Reaches the four-argument listener alone, which adds 1 + 2 + 3 + 4 = 10.
  SendEvent(kFour, 1, 2, 3, 4);
  RemoveListener("Tick", plain);
  SendEvent(Event<>{"Tick"});
  EXPECT_EQ(heard, "plain 10");
}

}  // namespace
}  // namespace skiff
