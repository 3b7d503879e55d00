/*
 * Places box colliders in a scene and casts rays at them, through C++ and through the scripts'
 * Physics and Physics2D. Most checks join the names of the hits into one string, which tests the
 * order along with the set. Between casts the colliders are moved, resized, disabled or destroyed,
 * and the next cast must see the change.
 */
#include "engine/physics/physics.h"

#include "engine/render/stage.h"

namespace skiff {
namespace {

class PhysicsTest : public StageTest {
 protected:
  static BoxCollider& Box(const std::string& name, Vector3 position) {
    auto& box = SceneObject::New(name).AddComponent<BoxCollider>();
    box.transform().SetPosition(position);
    return box;
  }

  // The default ray starts at the origin and runs along +z.
  static std::string Hits(Ray ray = {}, float distance = kAnyDistance, int mask = kAllLayers) {
    std::string names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, mask)) {
      names += hit.collider->name();
    }
    return names;
  }
};

TEST_F(PhysicsTest, FindsEveryHitNearestFirstAndFollowsChanges) {
  BoxCollider& c = Box("c", {0, 0, 9});
  BoxCollider& a = Box("a", {0, 0, 3});
  BoxCollider& b = Box("b", {0, 0, 3});
  Box("behind", {0, 0, -3});
  Box("around the origin", {0, 0, 0});
  // Here a and b are equally far and come in the order they were made, while c is further though
  // made first. The box around the ray's start is no hit.
  EXPECT_EQ(Hits(), "abc");
  // The distance is in world units whatever the length of the direction: c's near face is at 8.5,
  // beyond 8.
  EXPECT_EQ(Hits({{0, 0, 0}, {0, 0, 100}}, 8), "ab");
  EXPECT_EQ(Hits({{0, 0, 0}, {0, 0, 0}}), "");

  b.object().SetLayer(31);
  EXPECT_EQ(Hits({}, kAnyDistance, 1 << 31), "b");
  // Reparenting keeps a's place in the world, so moving c by 5 carries a along and takes both off
  // the ray.
  a.transform().SetParent(&c.transform());
  c.transform().SetPosition({5, 0, 9});
  EXPECT_EQ(Hits(), "b");
  // At 12 wide, c spans -1 to 11 on x and is hit again. Moving a's centre by -5 undoes its shift.
  c.SetSize({12, 1, 1});
  a.SetCenter({-5, 0, 0});
  EXPECT_EQ(Hits(), "abc");
  c.SetEnabled(false);
  DestroyNow(&b.object());
  EXPECT_EQ(Hits(), "a");
}

TEST_F(PhysicsTest, HitsTurnedAndFlatBoxesWhereTheyAre) {
  BoxCollider& turned = Box("turned", {0, 0, 10});
  turned.transform().SetEulerAngles({0, 45, 0});
  // Sides of sqrt(8) turned by 45 degrees put the corners 2 from the centre, the nearest at z = 8.
  // At x = 1 the slanted face is met at z = 9.
  turned.transform().SetLocalScale(Vector3(std::sqrt(8.0f)));
  auto hit = Physics::Raycast({{1, 0, 0}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear({1, 0, 9}));
  EXPECT_THAT(hit->normal, IsNear(Normalized({1, 0, -1})));
  // The box is about 1.41 high above its centre, so a ray at 1.5 passes over it.
  EXPECT_EQ(Hits({{0, 1.5f, 0}, kForward}), "");

  BoxCollider& widget = Box("widget", {20, 0, 1});
  widget.SetSize({100, 50, 0});
  // A box without depth must be hit even when its scale on z is 0 as well. Its half width is 50 /
  // 360, so 49.5 hits and 50.5 misses.
  for (float depth_scale : {1 / 360.0f, 0.0f}) {
    widget.transform().SetLocalScale({1 / 360.0f, 1 / 360.0f, depth_scale});
    EXPECT_EQ(Hits({{20 + 49.5f / 360, 24.5f / 360, -10}, kForward}), "widget");
    EXPECT_EQ(Hits({{20 + 50.5f / 360, 0, -10}, kForward}), "");
  }
  widget.transform().SetLocalScale(Vector3(0));
  EXPECT_EQ(Hits({{20, 0, -10}, kForward}), "");
}

TEST_F(PhysicsTest, ScriptsPickWithACamerasRay) {
  SetGlobal("camera", FlatCamera());
  Box("crate", {10, 20, 0});
  auto& card = SceneObject::New("card").AddComponent<BoxCollider2D>();
  card.SetOffset({10, 20});
  // The ray starts at z = -50 and the crate's near face is at -0.5, hence 49.5. The mask 2 holds
  // layer 1, where the crate is not, and the card turns up in the 2D cast alone.
  Run(R"(
    local ray = camera:ScreenPointToRay(Vector2(10, 20))
    local hit = Physics.Raycast(ray, math.huge)
    assert(hit.collider.name == "crate" and hit.distance == 49.5 and hit.normal.z == -1)
    assert(#Physics.RaycastAll(ray) == 1 and Physics.Raycast(ray, 100, 2) == nil)
    assert(Physics2D.RaycastAll(ray)[1].collider.name == "card"))");
}

}  // namespace
}  // namespace skiff
