#include "core/timers/update_manager.h"

#include "support/engine_test.h"

namespace skiff {
namespace {

using UpdateManager::Add;
using UpdateManager::Remove;

struct Member final : UpdateManager::ILateUpdateObj {
  Member(char name, std::string& calls) : name(name), calls(calls) {}

  void CustomLateUpdate() override {
    calls += name;
    if (action) action();
  }

  char name;
  std::string& calls;
  std::function<void()> action;
};

class UpdateManagerTest : public EngineTest {
 protected:
  UpdateManagerTest() {
    for (Member* member : {&a, &b, &c, &a}) Add(*member);
  }

  std::string Pass() {
    UpdateManager::CallLateUpdate();
    return std::exchange(calls, "");
  }

  std::string calls;
  Member a{'a', calls}, b{'b', calls}, c{'c', calls}, d{'d', calls};
};

TEST_F(UpdateManagerTest, AnObjectMayLeaveInItsOwnCall) {
  b.action = [&] { Remove(b); };
  EXPECT_EQ(Pass(), "abc");
  Remove(b);
  EXPECT_EQ(Pass(), "ac");
}

TEST_F(UpdateManagerTest, RemovingTheNextOneNeitherRepeatsNorSkips) {
  a.action = [&] { Remove(b); };
  EXPECT_EQ(Pass(), "ac");

  Add(b);
  a.action = [&] { Remove(a), Remove(c); };
  EXPECT_EQ(Pass(), "ab");
}

TEST_F(UpdateManagerTest, ANewcomerIsReachedUnlessTheLastOneBringsIt) {
  c.action = [&] { Add(d); };
  EXPECT_EQ(Pass(), "abc");

  Remove(d);
  a.action = [&] { Add(d); };
  EXPECT_EQ(Pass(), "abcd");
}

TEST_F(UpdateManagerTest, RejoiningIsServedButCannotKeepAPassGoing) {
  a.action = [&] { Remove(a); };
  b.action = [&] { Add(a); };
  EXPECT_EQ(Pass(), "abca");

  Add(a);
  for (Member* member : {&a, &b, &c}) member->action = [member] { Remove(*member), Add(*member); };
  EXPECT_EQ(Pass(), "bcabcabcabca");
  EXPECT_EQ(Pass(), "bcabcabcabca");
}

TEST_F(UpdateManagerTest, AFailureIsLoggedAndThePassGoesOn) {
  b.action = [] { throw std::out_of_range("no target"); };
  EXPECT_EQ(Pass(), "abc");
  EXPECT_TRUE(TakeError("std::out_of_range: no target"));
}

TEST_F(UpdateManagerTest, AnObjectAndTheEngineMayGoInEitherOrder) {
  {
    Member brief('x', calls);
    Add(brief);
  }
  EXPECT_EQ(Pass(), "abc");
  Relaunch();
  EXPECT_FALSE(a.registered());
}

}  // namespace
}  // namespace skiff
