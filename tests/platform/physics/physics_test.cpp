#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/rigidbody.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

struct PhysicsTest : ::testing::Test {
  testing::UiFixture f;
  const Ray down{{0.0F, 10.0F, 0.0F}, {0.0F, -1.0F, 0.0F}};
};

TEST_F(PhysicsTest, ARayHitsTheNearestSolidColliderOnItsWay) {
  GameObject& floor = GameObject::Create("floor");
  floor.GetTransform().SetPosition({0.0F, -1.0F, 0.0F});
  floor.AddComponent<BoxCollider>().size = {10.0F, 2.0F, 10.0F};
  GameObject& ball = GameObject::Create("ball");
  ball.GetTransform().SetPosition({0.0F, 3.0F, 0.0F});
  ball.AddComponent<SphereCollider>().radius = 1.0F;
  GameObject& zone = GameObject::Create("zone");
  zone.GetTransform().SetPosition({0.0F, 6.0F, 0.0F});
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &ball) << "triggers are passed through";
  EXPECT_NEAR(hit.distance, 6.0F, 1e-4);
  EXPECT_NEAR(hit.point.y, 4.0F, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1.0F, 1e-4);

  ball.SetActive(false);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &floor);
  EXPECT_NEAR(hit.point.y, 0.0F, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1.0F, 1e-4);

  EXPECT_FALSE(Physics::Raycast(down, hit, 5.0F)) << "beyond the distance";
  EXPECT_FALSE(Physics::Raycast(Ray{{0.0F, 10.0F, 0.0F}, {0.0F, 1.0F, 0.0F}}, hit));
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectsPlacementAndAPlaneGoesThroughItsPoint) {
  GameObject& crate = GameObject::Create("crate");
  crate.GetTransform().SetPosition({5.0F, 0.0F, 0.0F});
  crate.GetTransform().SetLocalScale({2.0F, 2.0F, 2.0F});
  crate.AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}}, hit));
  EXPECT_NEAR(hit.point.x, 4.0F, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1.0F, 1e-4);

  const Plane ground({0.0F, 2.0F, 0.0F}, {0.0F, 3.0F, 0.0F});
  EXPECT_NEAR(ground.normal.y, 1.0F, 1e-6);
  EXPECT_NEAR(ground.distance, -3.0F, 1e-6);
}

TEST_F(PhysicsTest, AHitNamesTheRigidBodyOfItsColliderOrOfAnAncestor) {
  GameObject& cart = GameObject::Create("cart");
  cart.AddComponent<Rigidbody>();
  GameObject& wheel = GameObject::Create("wheel");
  wheel.GetTransform().SetParent(&cart.GetTransform(), false);
  wheel.AddComponent<SphereCollider>();
  GameObject& rock = GameObject::Create("rock");
  rock.GetTransform().SetPosition({0.0F, 0.0F, 5.0F});
  rock.AddComponent<SphereCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.rigidbody, cart.GetComponent<Rigidbody>());
  ASSERT_TRUE(Physics::Raycast(Ray{{0.0F, 10.0F, 5.0F}, {0.0F, -1.0F, 0.0F}}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &rock);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, APlaneThroughThreePointsMeetsRaysInFrontOfTheirOrigin) {
  // The vertical plane x = 2 through three of its points.
  const Plane wall({2.0F, 0.0F, 0.0F}, {2.0F, 0.0F, 1.0F}, {2.0F, 1.0F, 0.5F});
  EXPECT_NEAR(std::abs(wall.normal.x), 1.0F, 1e-6);
  EXPECT_NEAR(wall.GetDistanceToPoint({2.0F, 7.0F, -3.0F}), 0.0F, 1e-6);

  struct Case {
    const char* what;
    Ray ray;
    bool meets;
    float enter;
  };
  const Case cases[] = {
      {"straight at it", {{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}}, true, 2.0F},
      {"slanting", {{0.0F, 0.0F, 0.0F}, glm::normalize(glm::vec3(1.0F, 1.0F, 0.0F))}, true, 2.0F * std::sqrt(2.0F)},
      {"away from it", {{0.0F, 0.0F, 0.0F}, {-1.0F, 0.0F, 0.0F}}, false, -2.0F},
      {"along it", {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F}}, false, 0.0F},
      {"from on it", {{2.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}}, false, 0.0F},
  };
  for (const Case& c : cases) {
    float enter = 99.0F;
    EXPECT_EQ(wall.Raycast(c.ray, enter), c.meets) << c.what;
    EXPECT_NEAR(enter, c.enter, 1e-5) << c.what;
  }

  const Plane line({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, {2.0F, 0.0F, 0.0F});
  float enter = 99.0F;
  EXPECT_FALSE(line.Raycast(Ray{{0.0F, 1.0F, 0.0F}, {0.0F, -1.0F, 0.0F}}, enter)) << "three points on a line";
}

TEST_F(PhysicsTest, CollidersOverlapWhenTheirShapesShareInsidePoints) {
  GameObject& boxObject = GameObject::Create("box");
  auto& box = boxObject.AddComponent<BoxCollider>();
  box.size = {2.0F, 2.0F, 2.0F};
  GameObject& otherObject = GameObject::Create("other");
  auto& other = otherObject.AddComponent<BoxCollider>();
  GameObject& ballObject = GameObject::Create("ball");
  auto& ball = ballObject.AddComponent<SphereCollider>();
  GameObject& ball2Object = GameObject::Create("ball2");
  auto& ball2 = ball2Object.AddComponent<SphereCollider>();

  struct Case {
    const char* what;
    const Collider* a;
    const Collider* b;
    glm::vec3 at;  // where the second one stands
    glm::vec3 eulerDegrees;
    bool overlaps;
  };
  const Case cases[] = {
      {"boxes apart", &box, &other, {1.6F, 0.0F, 0.0F}, {0, 0, 0}, false},
      {"boxes just touching", &box, &other, {1.5F, 0.0F, 0.0F}, {0, 0, 0}, false},
      {"boxes overlapping", &box, &other, {1.4F, 0.0F, 0.0F}, {0, 0, 0}, true},
      // Turned 45 degrees, the small box reaches sqrt(0.5) along x.
      {"turned box reaching in", &box, &other, {1.65F, 0.0F, 0.0F}, {0, 0, 45}, true},
      {"turned box staying out", &box, &other, {1.75F, 0.0F, 0.0F}, {0, 0, 45}, false},
      {"ball beside a box corner", &box, &ball, {1.3F, 1.3F, 0.0F}, {0, 0, 0}, true},
      {"ball off a box corner", &box, &ball, {1.4F, 1.4F, 1.4F}, {0, 0, 0}, false},
      {"balls overlapping", &ball2, &ball, {0.9F, 0.0F, 0.0F}, {0, 0, 0}, true},
      {"balls apart", &ball2, &ball, {1.1F, 0.0F, 0.0F}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    Transform& moved = c.b->GetTransform();
    moved.SetPosition(c.at);
    moved.SetRotation(glm::quat(glm::radians(c.eulerDegrees)));
    EXPECT_EQ(c.a->Overlaps(*c.b), c.overlaps) << c.what;
    EXPECT_EQ(c.b->Overlaps(*c.a), c.overlaps) << c.what << " (the other way)";
  }
}

}  // namespace
}  // namespace platform
