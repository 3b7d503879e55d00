#include "core/timers/cs_timer.h"
#include "core/timers/js_timer.h"
#include "engine/game_time.h"
#include "engine/scene/scenes.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;

class TimerTest : public ScriptTest {
 protected:
  TimerTest() { Step(); }

  static JSTimer& timers() { return JSTimer::Instance(); }
  Delegate<> Note(char mark) {
    return [this, mark] { calls += mark; };
  }

  std::string calls;
};

TEST_F(TimerTest, RepeatsAndDropsTheTimeBeyondItsInterval) {
  timers().SetupTimer("half", Note('h'), 0.5f);
  timers().SetupTimer("always", Note('a'), 0);
  Step(4, 0.3);
  EXPECT_EQ(calls, "ahaaha");
  EXPECT_EQ(timers().SetupTimer("", Note('x')), nullptr);
}

TEST_F(TimerTest, CountsDownPausesAndStaysListedForOneMoreFrame) {
  std::vector<float> remaining;
  auto update = [&](float seconds) { remaining.push_back(seconds); };
  timers().SetupCoolDown("cd", 3, update, Note('f'), 1);
  StepFor(1.5);
  EXPECT_TRUE(timers().PauseCd("cd"));
  StepFor(5);
  EXPECT_EQ(timers().GetRemainTime("cd"), 1.5f);

  timers().ResumeCd("cd");
  timers().CancelTimer("cd");
  EXPECT_EQ(timers().SetupCoolDown("cd", 0, nullptr, Note('0')), nullptr);
  StepFor(1.5);
  EXPECT_THAT(remaining, ElementsAre(2, 1, 0));
  EXPECT_EQ(calls, "0f");
  EXPECT_TRUE(timers().IsCdExist("cd"));
  Step();
  EXPECT_FALSE(timers().IsCdExist("cd"));
  EXPECT_FALSE(timers().PauseCd("cd"));
}

TEST_F(TimerTest, ACountdownCanRearmItselfFromItsFinish) {
  std::function<void()> arm = [&] {
    calls += 'r';
    timers().SetupCoolDown("again", 1, nullptr, arm);
  };
  arm();
  StepFor(3);
  EXPECT_EQ(calls, "rrrr");
}

TEST_F(TimerTest, SettingUpRevivesACancelledTaskOnlyBeforeTheScan) {
  timers().SetupTimer("early", Note('x'), 0);
  timers().CancelTimer("early");
  timers().SetupTimer("early", Note('e'), 0);

  auto late = timers().SetupTimer("late", Note('x'), 0);
  timers().CancelTimer("late");
  auto revive = [&] {
    timers().SetupTimer("late", Note('x'), 0);
    timers().SetupTimer("new", Note('n'), 0);
    timers().CancelTimer("reviver");
  };
  timers().SetupTimer("reviver", revive, 0);

  Step();
  EXPECT_EQ(calls, "e");
  EXPECT_FALSE(timers().IsTimerExist("late"));
  EXPECT_TRUE(late->onUpdate.empty());
  Step();
  EXPECT_EQ(calls, "een");
}

TEST_F(TimerTest, OnlyScaledTasksStandStillWithTheGame) {
  Time::SetScale(0);
  timers().SetupTimer("real", Note('r'), 1);
  timers().SetupTimer("game", Note('g'), 1, true);
  StepFor(2);
  EXPECT_EQ(calls, "rr");
}

TEST_F(TimerTest, HandlersAreListedOnceAndCanBeRemoved) {
  Delegate<> first = Note('1'), second = Note('2');
  timers().SetupTimer("t", first, 0);
  timers().AddTimerUpdateHandler("t", second);
  timers().AddTimerUpdateHandler("t", first);
  Step();
  timers().RemoveTimerUpdateHandler("t", second);
  Step();
  EXPECT_EQ(calls, "211");
}

TEST_F(TimerTest, AFailingCallbackEndsOnlyThatFramesStep) {
  auto fail = [](float) { throw std::runtime_error("broken bar"); };
  timers().SetupCoolDown("bad", kFrame, fail, Note('x'));
  timers().SetupCoolDown("next", kFrame, nullptr, Note('n'));
  Step();
  EXPECT_TRUE(TakeError("broken bar"));
  EXPECT_EQ(calls, "");
  Step();
  EXPECT_EQ(calls, "n");
}

TEST_F(TimerTest, ACallbackMayDropEveryTaskOrTheService) {
  auto drop = [&] {
    timers().Dispose();
    DestroyNow(&timers().object());
    calls += 'd';
  };
  timers().SetupTimer("drop", drop, 0);
  timers().SetupTimer("other", Note('x'), 0);
  Step(2);
  timers().SetupTimer("fresh", Note('f'), 0);
  Step();
  EXPECT_EQ(calls, "df");
}

TEST_F(TimerTest, TheSecondServiceAdoptsOneOfTheSceneAndIsNotRemadeAtQuit) {
  CSTimer& first = SceneObject::New("First").AddComponent<CSTimer>();
  Ref<SceneObject> second = &SceneObject::New("Second").AddComponent<CSTimer>().object();
  EXPECT_EQ(CSTimer::Instance(), &first);
  EXPECT_FALSE(second);

  DestroyNow(&first.object());
  EXPECT_EQ(CSTimer::Instance()->name(), "CSTimer");
  CSTimer::Instance()->DoApplicationQuit();
  DestroyNow(CSTimer::Instance());
  EXPECT_EQ(CSTimer::Instance(), nullptr);
}

TEST_F(TimerTest, ScriptsReadTheLocalClock) {
  constexpr double kSecondsUpTo1970 = 62'135'596'800;
  clock->SetUnix(1'700'000'000.75);
  double seconds = kSecondsUpTo1970 + 1'700'000'000 + double(Time::Local().tm_gmtoff);
  EXPECT_EQ(Eval<double>("Timer.GetTickS()"), seconds);
  EXPECT_EQ(Eval<double>("Timer.GetTickMS()"), seconds * 1000 + 750);
  EXPECT_DOUBLE_EQ(Eval<double>("Timer.GetTicks()"), (seconds + 0.75) * 1e7);
}

}  // namespace
}  // namespace skiff
