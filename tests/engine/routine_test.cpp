/*
 * Checks when waiting coroutines resume, how an exception passes through nested ones and when an
 * ended routine lets go of what it holds. The small coroutines are started on one owner component,
 * run at once as far as their first wait, and go on as the test steps frames.
 */
#include "engine/game_time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

class RoutineTest : public EngineTest {
 protected:
  Component& owner = SceneObject::New("Owner").AddComponent<Component>();
};

Routine Await(Wait wait, bool* done) {
  co_await wait;
  *done = true;
}

// Counts the levels on the way down. The bottom waits a frame before it throws, so the failure
// starts in a later Step and not inside StartRoutine.
Routine Nest(int depth, int* deepest) {
  if (depth == 0) {
    co_await NextFrame();
    throw std::runtime_error("from the bottom");
  }
  ++*deepest;
  auto inner = Nest(depth - 1, deepest);
  co_await inner;
}

Routine Catch(Routine inner, std::string* caught) {
  try {
    co_await inner;
  } catch (const std::exception& failure) {
    *caught = failure.what();
  }
}

// The coroutine keeps its own copy of the shared pointer, so the use count tells whether it is
// still alive. The count of steps goes up after each_step returns.
Routine Hold(std::shared_ptr<int> steps, std::function<void()> each_step) {
  for (;; ++*steps) {
    co_await NextFrame();
    each_step();
  }
}

TEST_F(RoutineTest, WaitsFollowTheirOwnTime) {
  bool scaled = false, unscaled = false, physics = false, end = false;
  // With the scale at 0 game time stands still, which holds back Seconds and the physics step but
  // not the other two waits.
  Time::SetScale(0);
  owner.StartRoutine(Await(Seconds(1), &scaled));
  owner.StartRoutine(Await(UnscaledSeconds(1), &unscaled));
  owner.StartRoutine(Await(NextPhysicsStep(), &physics));
  owner.StartRoutine(Await(EndOfFrame(), &end));

  StepFor(1 - kFrame);
  EXPECT_TRUE(end && !unscaled);
  Step();
  EXPECT_TRUE(unscaled && !scaled && !physics);
  // At double speed half a second of frames makes the one game second that is still awaited.
  Time::SetScale(2);
  StepFor(0.5);
  EXPECT_TRUE(scaled && physics);
}

TEST_F(RoutineTest, AFailureClimbsOutOfNestedRoutines) {
  int deepest = 0;
  std::string caught;
  // All 50,000 levels are entered before StartRoutine returns. The failure then has to climb
  // through as many awaiting routines, which one native call per level could hardly survive.
  RoutineId routine = owner.StartRoutine(Catch(Nest(50'000, &deepest), &caught));
  EXPECT_EQ(deepest, 50'000);
  EXPECT_TRUE(routine.running());
  Step();
  EXPECT_EQ(caught, "from the bottom");
  EXPECT_FALSE(routine.running());

  // Nothing catches this one, so it must end up in the log.
  owner.StartRoutine(Nest(1, &deepest));
  Step();
  EXPECT_TRUE(TakeError("from the bottom"));
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenFromInside) {
  auto steps = std::make_shared<int>();
  owner.StartRoutine(Hold(steps, [] {}));
  Step(2);
  owner.object().SetActive(false);
  EXPECT_EQ(steps.use_count(), 1);

  owner.object().SetActive(true);
  // The first routine left 2 steps. This one destroys its owner in its first frame, still runs on
  // to its next wait, which makes 3, and is then dropped.
  owner.StartRoutine(Hold(steps, [this] { DestroyNow(&owner.object()); }));
  Step(3);
  EXPECT_EQ(*steps, 3);
  EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
}  // namespace skiff
