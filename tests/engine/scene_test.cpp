/*
 * Checks the life of scene objects: the order of their hooks, destruction in the middle of a
 * frame, messages by name, transforms, templates, cloning and scene changes. Witness components
 * write each hook into the fixture's text, which a test reads and empties between steps. Link
 * components hold references, so that the tests can follow where those point after a template is
 * parsed, cloned or loaded. Both are described to the engine under the names that the templates
 * and messages use.
 */
#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes each hook in a shared text, and runs whatever the test hangs on it.
class Witness : public Component {
 public:
  // The text is held by reference, so it must outlive the component, up to its destroy hook.
  explicit Witness(std::string& story) : story_(story) {}

  // Actions by hook name, run just after the hook is noted.
  std::map<std::string, std::function<void()>> on;

  // The action is copied out of the map before it runs, because it may destroy this very component
  // and the map with it.
  void Note(const std::string& hook) {
    story_ += name() + "." + hook + " ";
    if (auto action = on[hook]) action();
  }

 private:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnEndOfFrame() override { Note("end"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool) override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  std::string& story_;
};

struct Link : Component {
  Ref<Link> next;
  std::vector<Ref<SceneObject>> objects;
  Ref<TextAsset> asset;
  int weight = 0;
};

// Ring takes no argument, so CallLater can reach it by its name alone.
const auto kWitness = Describe<Witness, Component>("Witness", "")
                          .Message("Note(hook)", &Witness::Note)
                          .Message("Ring()", [](Witness& self) { self.Note("ring"); });
// The names given here are the keys that the JSON templates below use for the fields.
const auto kLink = Describe<Link, Component>("Link", "")
                       .Stored("next", &Link::next)
                       .Stored("objects", &Link::objects)
                       .Stored("asset", &Link::asset)
                       .Stored("weight", &Link::weight);

class SceneTest : public EngineTest {
 protected:
  // Quitting here runs the last hooks while story_ still exists. Left to the base class, they
  // would write to a destroyed string.
  ~SceneTest() override { Quit(); }

  Witness& NewWitness(const std::string& name, Transform* parent = nullptr) {
    return SceneObject::New(name, parent).AddComponent<Witness>(story_);
  }
  // Empties the text as it returns it, so each expectation sees just what has happened since the
  // one before.
  std::string Story() { return std::exchange(story_, ""); }

 private:
  std::string story_;
};

TEST_F(SceneTest, HooksRunInTheDocumentedOrder) {
  Witness& a = NewWitness("a");
  NewWitness("b", &a.transform());
  // Wake and enable run inside AddComponent, whereas start waits for the first frame.
  EXPECT_EQ(Story(), "a.wake a.enable b.wake b.enable ");
  // A frame of 0.03 s has room for one physics step; the frames of 0 s in the tests below get
  // none.
  Step(1, 0.03);
  EXPECT_EQ(Story(),
            "a.start b.start a.physics b.physics a.frame b.frame a.late b.late a.end b.end ");

  // The engine is paused while both objects are inactive, so they hear nothing of it. The single
  // pair of pause notes comes from the resuming, when they are active again. Neither gets a second
  // start.
  a.object().SetActive(false);
  engine().SetPaused(true);
  Step(1, 0);
  a.object().SetActive(true);
  engine().SetPaused(false);
  EXPECT_EQ(Story(), "a.disable b.disable a.enable b.enable a.pause b.pause ");

  Quit();
  EXPECT_EQ(Story(), "a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AHookMayFailOrDestroyAnything) {
  Witness& a = NewWitness("a");
  Witness& b = NewWitness("b");
  Ref<Witness> c = &NewWitness("c");
  Witness& d = NewWitness("d", &c->transform());
  // The note is written before the action throws, so a.frame still shows up, and a goes on to its
  // late hook.
  a.on["frame"] = [] { throw std::runtime_error("oops"); };
  // Destroy waits for the end of the frame, so a.end still comes before a.disable.
  a.on["late"] = [&] { Destroy(&a.object()); };
  // Unlike Destroy, DestroyNow acts at once: b goes inside its own hook, then d, whose destroy
  // hook takes its parent c along. So c and d never reach their frame hooks.
  b.on["frame"] = [&] {
    DestroyNow(&b.object());
    DestroyNow(&d.object());
  };
  d.on["destroy"] = [&] { DestroyNow(&c->object()); };
  Story();

  Step(1, 0);
  EXPECT_EQ(Story(),
            "a.start b.start c.start d.start a.frame b.frame b.disable b.destroy d.disable "
            "d.destroy c.disable c.destroy a.late a.end a.disable a.destroy ");
  EXPECT_TRUE(TakeError("oops"));
  EXPECT_TRUE(AllObjects().empty());

  // The new object may get the place of a destroyed one. The old reference must stay empty and
  // throw when used, not lead to the newcomer.
  NewWitness("takes the freed place");
  EXPECT_FALSE(c);
  EXPECT_THROW(c->name(), std::runtime_error);
}

TEST_F(SceneTest, MessagesAndDelayedCallsGoByName) {
  Witness& a = NewWitness("a");
  // A disabled component still gets messages and delayed calls. The result of SendMessage tells
  // whether anything took the message.
  a.SetEnabled(false);
  Story();
  EXPECT_TRUE(a.object().SendMessage("Note", ToValue("hello")));
  EXPECT_FALSE(a.object().SendMessage("Unknown"));
  EXPECT_EQ(Story(), "a.hello ");

  a.CallLater("Ring", 1);
  a.CallLater("Ring", 2);
  // Stops one frame short of the first call, so that the next Step is the one that brings it.
  StepFor(1 - kFrame);
  EXPECT_EQ(Story(), "");
  Step();
  EXPECT_EQ(Story(), "a.ring ");
  // The call due at 2 s is still waiting at this point and must be dropped.
  a.CancelCalls("Ring");
  StepFor(2);
  EXPECT_EQ(Story(), "");
}

TEST_F(SceneTest, TransformsComposeAndKeepTheirWorldPlacement) {
  Transform& parent = SceneObject::New("parent").transform();
  Transform& child = SceneObject::New("child", &parent).transform();
  child.SetLocalPosition({0, 0, 1});
  // Moving a parent has to change the child's version too, though the child itself is not touched.
  uint32_t version = child.version();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vector3(2));
  auto near = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; };

  EXPECT_NE(child.version(), version);
  // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
  // moved by 10 to (12, 0, 0).
  EXPECT_TRUE(near(child.position(), {12, 0, 0}));
  // The way back: 14 lies 2 past the child's 12, and the scale of 2 makes that 1 along the child's
  // own z axis.
  EXPECT_TRUE(near(child.world_to_local() * Vector4(14, 0, 0, 1), {0, 0, 1}));
  // A transform under its own child would close a loop, which no walk up the parents could leave.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
  EXPECT_EQ(SceneObject::Find("/parent/child"), &child.object());
  // A leading slash starts at the roots, and child is not one of them yet.
  EXPECT_EQ(SceneObject::Find("/child"), nullptr);

  // Leaving the parent keeps the place in the world, so the former world position, rotation and
  // scale turn up as the local ones.
  child.SetParent(nullptr);
  EXPECT_TRUE(near(child.local_position(), {12, 0, 0}));
  EXPECT_TRUE(near(child.local_euler_angles(), {0, 90, 0}));
  EXPECT_TRUE(near(child.local_scale(), Vector3(2)));
  EXPECT_TRUE(near(ToEuler(FromEuler({30, 200, 75})), {30, 200, 75}));
  // The target is straight above, so the view runs along the up axis, where a cross product with
  // up gives no sideways direction.
  child.LookAt({12, 5, 0});
  EXPECT_TRUE(near(child.forward(), kUp));
}

TEST_F(SceneTest, ClonesPointIntoThemselves) {
  package.Write("resources/Notes/hello.txt", "hello");
  SceneObject& original = ParseTemplate(R"({"name": "Chain", "layer": 5,
    "components": [{"type": "Link", "next": {"ref": "A/B"}, "asset": {"asset": "Notes/hello"}}],
    "children": [{"name": "A", "active": false, "children": [
      {"name": "B", "position": [1, 2, 3],
       "components": [{"type": "Link", "weight": 7, "enabled": false, "objects": [{"ref": ""}]}]}]}]})");
  SceneObject& outside = SceneObject::New("Outside");
  // Adds a reference that leads out of the template, to tell it from the inner ones when cloned.
  original.GetComponent<Link>()->next->objects.push_back(&outside);
  // A template is not part of the scene, so Find must pass it by.
  EXPECT_EQ(SceneObject::Find("Chain"), nullptr);

  SceneObject& copy = Instantiate(original, &outside.transform());
  Link& link = *copy.GetComponent<Link>();
  EXPECT_TRUE(link.active());
  EXPECT_EQ(link.asset->bytes(), "hello");
  EXPECT_EQ(link.next->object().Path(), "Outside/Chain/A/B");
  // The inner reference now leads to the copy, while the one to the outside object still leads
  // there.
  EXPECT_THAT(link.next->objects, ElementsAre(&copy, &outside));
  EXPECT_EQ(link.next->weight, 7);
  // The layer is given at the root alone, and B has taken it over.
  EXPECT_EQ(link.next->object().layer(), 5);
  EXPECT_EQ(link.next->transform().local_position(), Vector3(1, 2, 3));
  // B is inactive through its parent A, and its Link is disabled by itself.
  EXPECT_FALSE(link.next->enabled() || link.next->object().active());
}

TEST_F(SceneTest, ABrokenTemplateIsNamedAndLeavesNothing) {
  // Each text is broken in its own way, from the JSON itself to a reference without a target. The
  // last must stop at a depth limit, as 100,000 levels of recursion could exhaust the stack.
  const std::pair<std::string, const char*> kCases[] = {
      {"{", "parse error"},
      {"[]", "an object expected"},
      {R"({"children": [{"name": "A", "colour": 1}]})", R"(at "/A", key "colour")"},
      {R"({"components": [{"type": "Nothing"}]})", "no class named Nothing"},
      {R"({"components": [{"type": "Link", "weight": "heavy"}]})", "Link.weight: number expected"},
      {R"({"components": [{"type": "Link", "next": {"ref": "Lost"}}]})", "has no object Lost"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [json, message] : kCases) {
    package.Write("resources/Broken.prefab", json);
    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    EXPECT_TRUE(Logged(message)) << message;
    EXPECT_TRUE(TakeError("Broken.prefab"));
    // Objects made before the fault was found must be gone as well.
    EXPECT_TRUE(AllObjects().empty());
  }
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveASceneChange) {
  Ref<SceneObject> left = &SceneObject::New("Left");
  Ref<Link> kept = &NewKeptComponent<Link>("Kept");
  SceneObject& content = ParseTemplate(R"({"children": [
    {"name": "A", "components": [{"type": "Link", "next": {"ref": "B"}}]},
    {"name": "B", "components": [{"type": "Link"}]}]})");

  // Replace removes Left but spares the kept object. The same content is then loaded again beside
  // the first, so one template has to serve for several scenes.
  Scenes::Load("Town", content, Scenes::Mode::Replace);
  Scenes::Load("Cave", content, Scenes::Mode::Add);
  EXPECT_TRUE(kept && !left);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Town", "Cave"));
  // There are now two objects called A and two called B; the A found first must point to the B of
  // its own scene.
  EXPECT_EQ(&SceneObject::Find("/A")->GetComponent<Link>()->next->object(),
            SceneObject::Find("/B"));

  EXPECT_TRUE(Scenes::Unload("Town"));
  EXPECT_EQ(Scenes::Active(), "Cave");
  // One Link is on the kept object and two are in Cave. Those in the template itself do not count.
  EXPECT_EQ(FindComponents<Link>().size(), 3u);
  // The last loaded scene cannot be unloaded.
  EXPECT_FALSE(Scenes::Unload("Cave"));
}

}  // namespace
}  // namespace skiff
