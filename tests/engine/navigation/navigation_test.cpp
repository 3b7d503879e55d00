/*
 * Walks the fixture's agent over the yard's mesh and compares its positions with distances worked
 * out by hand. Destinations are set from C++ or from a script, and frames are then stepped for a
 * fixed time or until the path is gone. Later tests change the ground itself: they destroy the
 * surface, add a ramp and build again, or give it settings that cannot be built.
 */
#include "engine/game_time.h"
#include "engine/navigation/yard.h"
#include "engine/physics/collider.h"

namespace skiff {
namespace {

class NavigationTest : public YardTest {
 protected:
  // The places that it passes.
  std::vector<Vector3> WalkTo(Vector3 target) {
    EXPECT_TRUE(agent->SetDestination(target));
    std::vector<Vector3> trail;
    // The limit on frames ends the loop for an agent that never arrives, so that the test fails
    // instead of hanging.
    while (agent->has_path() && trail.size() < 2000) {
      Step();
      trail.push_back(position());
    }
    return trail;
  }
};

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedInScaledTimeAndFacesItsWay) {
  Run("assert(agent.isOnNavMesh and agent:SetDestination {-6, 0, -5})");
  // Half a second at 4 a second covers 2 of the 5 units, which leaves 3.
  StepFor(0.5);
  EXPECT_THAT(position(), IsNear({-6, 0, -2}));
  EXPECT_THAT(agent->velocity(), IsNear({0, 0, -4}, 0.01f));
  EXPECT_THAT(agent->transform().forward(), IsNear({0, 0, -1}));
  EXPECT_NEAR(agent->remaining_distance(), 3, 1e-3);

  Time::SetScale(0);
  StepFor(1);
  EXPECT_THAT(position(), IsNear({-6, 0, -2}));
  Time::SetScale(1);
  // The last 3 units take 0.75 seconds, so the agent has arrived and its path and velocity are
  // cleared.
  StepFor(1);
  EXPECT_THAT(position(), IsNear({-6, 0, -5}));
  EXPECT_FALSE(agent->has_path());
  EXPECT_EQ(agent->velocity(), Vector3(0));
}

TEST_F(NavigationTest, ItTakesTheShortWayRoundAnObstacleAndKeepsClearOfIt) {
  std::vector<Vector3> trail = WalkTo({6, 0, 0});
  EXPECT_THAT(position(), IsNear({6, 0, 0}));
  // The larger of |x| and |z| measures the distance from a square: the block reaches to 2, and the
  // agent's centre must stay 0.3 further out.
  for (Vector3 at : trail) ASSERT_GT(std::max(std::abs(at.x), std::abs(at.z)), 2.3f);
  // By the corners (-2.5, 2.5) and (2.5, 2.5): 4.3 + 5 + 4.3.
  EXPECT_NEAR(trail.size() * kFrame * 4, 13.6, 0.3);
}

TEST_F(NavigationTest, AGoalOutOfReachEndsAtTheEdgeOfWhatCanBeReached) {
  // A goal off the mesh is still accepted, since WalkTo expects SetDestination to succeed. The
  // agent stops short of the yard's edge at -10.
  WalkTo({-1e30f, 0, 3});
  EXPECT_THAT(position(), IsNear({-9.4f, 0, 3}, 0.2f));
  WalkTo({-1, 0, 0});  // inside the block
  EXPECT_THAT(position(), IsNear({-2.55f, 0, 0}, 0.2f));
  WalkTo({0, 4, 0});  // on top of it
  EXPECT_NEAR(position().y, 0, 1e-3);
  // The mesh on the ground begins more than 2 from the centre and the block's top is 4 up, so a
  // search within 2 finds neither.
  EXPECT_FALSE(NavMeshSurface::SamplePosition({0, 0, 0}, 2, NavMeshSurface::kAllAreas));
}

TEST_F(NavigationTest, AMovedAgentFindsANewWayAndOneWithoutGroundStops) {
  agent->SetDestination({6, 0, 0});
  Step(8);
  agent->transform().SetPosition({6, 0, 4});
  // From z = 4 the goal is straight ahead, and half a second brings the agent 2 units nearer. A
  // path kept from before the move would lead elsewhere.
  StepFor(0.5);
  EXPECT_THAT(position(), IsNear({6, 0, 2}));

  DestroyNow(surface);
  Step();
  EXPECT_FALSE(agent->has_path() || agent->is_on_nav_mesh() || agent->SetDestination({0, 0, 5}));
}

TEST_F(NavigationTest, ARampIsClimbedOnceTheMeshIsBuiltAgain) {
  ASSERT_TRUE(agent->is_on_nav_mesh());
  auto& ramp = SceneObject::New("Ramp", &surface->transform()).AddComponent<BoxCollider>();
  // Its top rises from (0, 0, -8) to the block's edge.
  ramp.transform().SetPosition({0, 2, -5});
  // The ramp's centre is halfway between (0, 0, -8) and (0, 4, -2), and its length is sqrt(6² +
  // 4²) = 7.2. Moving the box down by half its thickness puts its top face on that line.
  ramp.transform().LookAt({0, 4, -2});
  ramp.SetSize({3, 0.2f, 7.2f});
  ramp.SetCenter({0, -0.1f, 0});
  surface->Build();

  for (Vector3 at : WalkTo({0, 4, 0})) {
    bool on_ramp = std::abs(at.x) < 1.5f && at.z > -7 && at.z < -2;
    if (on_ramp) {
      // The slope climbs 4 over 6 units of z, so at z = -5 the height is 3 * 2 / 3 = 2.
      ASSERT_NEAR(at.y, (at.z + 8) * 2 / 3, 0.25) << at.z;
    }
  }
  EXPECT_THAT(position(), IsNear({0, 4, 0}, 0.05f));
}

TEST_F(NavigationTest, ASurfaceThatCannotBeBuiltSaysWhy) {
  // The changes pile up on one surface, so their order matters: the third case has to restore a
  // usable cell size before it can fail on the radius. A cell of 0.01 would cut the 20 by 20 yard
  // into 4 million cells.
  const std::pair<const char*, const char*> cases[] = {
      {"surface.cellSize = 0", "cell size"},
      {"surface.cellSize = 0.01", "too many cells"},
      {"surface.cellSize = 0.5 surface.agentRadius = 1e30", "out of range"},
      {"surface.agentRadius = 30", "nowhere to stand"},
      {"surface.transform.localScale = {1e38, 1e38, 1e38}", "too many cells"},
  };
  for (auto [change, reason] : cases) {
    Run(std::string(change) + " surface:Build()");
    EXPECT_TRUE(TakeError(reason)) << change;
    // A failed build must leave the agent without a mesh to stand on.
    EXPECT_FALSE(agent->is_on_nav_mesh());
  }
}

}  // namespace
}  // namespace skiff
