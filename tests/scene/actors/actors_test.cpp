/*
 * Exercises actor components from scripts and C++: moves over a navigation mesh, visibility
 * reports and numbered parts. In the move and visibility tests, callbacks append a mark to a
 * `story` text while frames are stepped, so one string comparison checks which callbacks ran, how
 * often and in what order.
 */
#include "engine/navigation/yard.h"
#include "scene/actors/model_event_handler.h"
#include "script/global_event_hanlder.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class MoveHandlerTest : public YardTest {
 protected:
  MoveHandlerTest() {
    Run(R"(
      story = ""
      mover = SceneObject.Find("Walker"):AddComponent(NavMeshAgentMoveHandler)
      mover.onStart = function() story = story .. "S" end
      mover.onUpdate = function() story = story .. "u" end
      mover.onFinish = function() story = story .. "F" end)");
  }

  // Reading empties the story, so each check sees only what happened since the one before.
  std::string Story() { return Run("local told = story story = '' return told").text(); }
};

TEST_F(MoveHandlerTest, AMoveStartsOnceUpdatesEachFrameAndFinishesOnce) {
  // The second order replaces the first before a frame has run, and no callback fires until one
  // does.
  Run("mover:SetDestination {6, 0, 0} mover:SetDestination {-6, 0, 0.9}");
  EXPECT_EQ(Story(), "");
  // Four steps of 0.25, the first in the frame of `onStart`.
  Step(20, 1.0 / 16);
  EXPECT_EQ(Story(), "SuuuuF");
  EXPECT_THAT(position(), IsNear({-6, 0, 0.9f}));
  EXPECT_FALSE(Eval<bool>("mover.moving"));
}

TEST_F(MoveHandlerTest, ItFinishesShortOfTheGoalByTheStoppingDistance) {
  Run("agent.stoppingDistance = 2.1 mover:SetDestination {-6, 0, 3}");
  Step(20, 1.0 / 16);
  EXPECT_EQ(Story(), "SuuuuuuF");
  // The stopping distance of 2.1 is reached at z 0.9, and steps of 0.25 carry the agent on to 1.
  EXPECT_THAT(position(), IsNear({-6, 0, 1}));
}

TEST_F(MoveHandlerTest, AStoppedMoveAndAnAgentOffTheMeshAreSilent) {
  // The first frame gives only `S`, the second adds the first `u`, and a stopped move gets no `F`.
  Run("mover:SetDestination {6, 0, 0} step(2) mover:StopMove() step(5)");
  EXPECT_EQ(Story(), "Su");
  Run("mover:SetDestination {6, 0, 0} step(1)");
  EXPECT_EQ(Story(), "S");
  // Off the mesh the move stays pending in silence. A destroyed agent becomes an error only with
  // the next order.
  Run("agent.transform.position = {50, 0, 0} step(5) assert(mover.moving)");
  EXPECT_EQ(Story(), "");
  Run("Object.Destroy(agent) step(2)");
  EXPECT_THAT(ErrorOf("mover:SetDestination {0, 0, 0}"), HasSubstr("no NavMeshAgent"));
}

TEST_F(MoveHandlerTest, WhatACallbackOrdersHolds) {
  // The callback puts the plain `onFinish` back before it orders a new move, so the chain ends
  // with the second arrival. That new order must survive the end of the move that called it.
  Run(R"(
    local finish = mover.onFinish
    mover.onFinish = function()
      mover.onFinish = finish
      finish()
      mover:SetDestination {-6, 0, 0}
    end
    mover:SetDestination {-6, 0, 1}
    step(64))");
  EXPECT_THAT(Story(), MatchesRegex("Su+FSu+F"));

  // The replaced `onUpdate` no longer writes `u`, and stopping from inside it must also hold back
  // `F`, which leaves `S`.
  Run("mover.onUpdate = function() mover:StopMove() end mover:SetDestination {6, 0, 0} step(9)");
  EXPECT_EQ(Story(), "S");
}

TEST_F(MoveHandlerTest, SimplePointFindsTheNearestPointOfAreaZero) {
  // The query point is 1.5 above the mesh, so a reach of 2 finds it and a reach of 1 doesn't.
  // Giving the surface area 3 hides it from the query while the agent stays on it.
  Run(R"(
    local found, hit = mover:SimplePoint({5, 1.5, 5}, nil, 2)
    assert(found and math.abs(hit.position.y) < 0.01 and math.abs(hit.distance - 1.5) < 0.01)
    assert(not mover:SimplePoint({5, 1.5, 5}, nil, 1))
    assert(mover:SimplePoint({500, 0, 5}, nil, 1e30))
    surface.area = 3
    assert(not mover:SimplePoint({5, 0, 5}, nil, 2) and agent.isOnNavMesh))");
}

using ActorsTest = StageTest;

TEST_F(ActorsTest, AWalkerReportsAtOnceAndThenEachCrossingOfItsRegion) {
  SetGlobal("camera", FlatCamera());
  GlobalEventHanlder::Instance().luaGlobalCallback = FromValue<Callback>(
      Run("return function(id, visible) story = story .. id .. tostring(visible) .. ' ' end"));
  Run("walker = SceneObject.New('Walker'):AddComponent(WalkerEventHandler)"
      "function go(x, y, z) walker.transform.position = {x, y, z or 0} step(2) end");
  // The rows share one walker, so their order matters. With factor 0.75 the upper edge lies
  // between y 48 and 49, while 1.25 even takes in x -10. Depth is ignored, a disabled or destroyed
  // camera counts as out of view, and id 0 gets its first report but not the later crossing.
  const std::pair<const char*, const char*> steps[] = {
      {"walker:StartCheckVisible(7, 0.75, camera)", "7false "},
      {"go(16, 48)", "7true "},
      {"go(32, 32, -500)", ""},
      {"go(32, 49)", "7false "},
      {"go(-10, 70) walker:StartCheckVisible(8, 1.25, camera) step(2)", "8true "},
      {"camera.enabled = false step(2) camera.enabled = true step(2)", "8false 8true "},
      {"walker:StopCheckVisible() go(900, 0)", ""},
      {"walker:StartCheckVisible(0, 1, camera) go(32, 32)", "0false "},
      {"walker:StartCheckVisible(9, 1, camera) Object.Destroy(camera) step(3)", "9true 9false "},
  };
  for (auto [code, story] : steps) {
    EXPECT_EQ(Run(std::string("story = '' ") + code + " return story").text(), story) << code;
  }
}

TEST_F(ActorsTest, AModelActsWhenItsRendererComesAndGoes) {
  FlatCamera();
  auto& model = Patch({8, 8, 8, 8}, Paint(kRed)).object().AddComponent<ModelEventHandler>();
  std::string story;
  model.visibleAction = [&] { story += "in "; };
  model.invisibleAction = [&] { story += "out "; };
  Step(3);
  EXPECT_TRUE(model.isVisible);
  model.transform().SetPosition({500, 0, 0});
  Step(3);
  EXPECT_EQ(story, "in out ");
}

TEST_F(ActorsTest, AContainerNumbersThePartsOfItsOwnCopy) {
  SetGlobal("template", ParseTemplate(R"({"name": "Hero",
      "components": [{"type": "SceneObjectContainer", "objectArray": [
        {"id": 4, "gameObject": {"ref": "Head"}}, {"id": -1, "gameObject": {"ref": "Hand"}}]}],
      "children": [{"name": "Head"}, {"name": "Hand"}]})"));
  // The copy's references lead to its own children. The last argument of `Add` decides whether the
  // displaced object is destroyed: `Head` survives `false`, `Hat` goes with `true`, and adding
  // `Helmet` a second time must not destroy it. Ids 4, 1 and -1 make up the final count of 3.
  Run(R"(
    local hero = SceneObject.Instantiate(template)
    local parts, head = hero:GetComponent(SceneObjectContainer), hero:FindChild("Head")
    assert(parts:Get(4) == head and parts:Get(5) == nil)

    local hat, helmet = SceneObject.New("Hat"), SceneObject.New("Helmet")
    parts:Add(4, hat, false)
    assert(parts:Get(4) == hat and SceneObject.Find("Hero/Head"))
    parts:Add(4, helmet, true)
    parts:Add(4, helmet, true)
    assert(not SceneObject.Find("Hat") and SceneObject.Find("Helmet"))
    parts:Add(1, head, true)

    local all = parts:GetAll()
    assert(all[4] == helmet and all[1] == head and all[-1].name == "Hand" and #parts.objectArray == 3)
    assert(template:GetComponent(SceneObjectContainer):Get(4) == template:FindChild("Head"))
    assert(next(hero:AddComponent(SceneObjectContainer):GetAll()) == nil))");
}

}  // namespace
}  // namespace skiff
