#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_receiver.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Writes down every trigger message its object hears (into `out` when
// given, so that the log outlives the object).
class TriggerLog : public Cloneable<TriggerLog>, public ITriggerReceiver {
 public:
  explicit TriggerLog(std::vector<std::string>* out = nullptr) : out_(out ? out : &heard) {}
  TriggerLog(const TriggerLog& other) : Cloneable(other), out_(&heard) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  std::vector<std::string> heard;

 private:
  void Note(const char* what, Collider& other) { out_->push_back(std::string(what) + " " + other.Name()); }
  std::vector<std::string>* out_;
};

struct PhysicsWorldTest : ::testing::Test {
  PhysicsWorldTest() { f.loop.SetFixedDeltaTime(0.02); }
  testing::UiFixture f;
  PhysicsWorld world{f.loop};

  // One frame that owes exactly one physics step.
  void Step() { f.loop.Step(0.02); }

  GameObject& Zone() {
    GameObject& zone = GameObject::Create("zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    return zone;
  }
  // A kinematic ball with a rigid body, far from everything.
  GameObject& Ball(const std::string& name = "ball") {
    GameObject& ball = GameObject::Create(name);
    ball.GetTransform().SetPosition({10.0F, 0.0F, 0.0F});
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<SphereCollider>().radius = 0.25F;
    return ball;
  }
};

TEST_F(PhysicsWorldTest, ATriggerHearsEnterThenOneStayPerStepThenExit) {
  GameObject& zone = Zone();
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  GameObject& ball = Ball();
  auto& ballLog = ball.AddComponent<TriggerLog>();

  Step();
  EXPECT_TRUE(zoneLog.heard.empty());
  ball.GetTransform().SetPosition({0.0F, 0.0F, 0.0F});
  Step();
  Step();
  // Two frames in one step of time owe two steps: two stays.
  f.loop.Step(0.04);
  ball.GetTransform().SetPosition({10.0F, 0.0F, 0.0F});
  Step();
  Step();
  EXPECT_EQ(zoneLog.heard, (std::vector<std::string>{"enter ball", "stay ball", "stay ball", "stay ball", "exit ball"}));
  EXPECT_EQ(ballLog.heard, (std::vector<std::string>{"enter zone", "stay zone", "stay zone", "stay zone", "exit zone"}));
  EXPECT_EQ(world.ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, OnlyATriggerWithARigidBodyOnOneSideMakesAContact) {
  struct Case {
    const char* what;
    bool otherIsTrigger;
    bool otherHasBody;
    bool zoneHasBody;
    bool sameBody;  // the zone is a child of the other's body
    bool contact;
  };
  const Case cases[] = {
      {"solid with a body", false, true, false, false, true},
      {"trigger with a body", true, true, false, false, true},
      {"solid without a body", false, false, false, false, false},
      {"body on the trigger's side", false, false, true, false, true},
      {"two solids", false, true, false, false, false},
      {"one body for both", false, true, false, true, false},
  };
  for (const Case& c : cases) {
    GameObject& zone = Zone();
    if (c.what == std::string("two solids")) zone.GetComponent<BoxCollider>()->SetIsTrigger(false);
    if (c.zoneHasBody) zone.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& log = zone.AddComponent<TriggerLog>();
    GameObject& other = GameObject::Create("other");
    other.AddComponent<SphereCollider>().SetIsTrigger(c.otherIsTrigger);
    if (c.otherHasBody) other.AddComponent<Rigidbody>().SetIsKinematic(true);
    if (c.sameBody) zone.GetTransform().SetParent(&other.GetTransform(), false);
    Step();
    EXPECT_EQ(log.heard.empty(), !c.contact) << c.what;
    DestroyImmediate(zone.GetTransform().Root().GetGameObject());
    if (!c.sameBody) DestroyImmediate(other);
    Step();
  }
}

TEST_F(PhysicsWorldTest, AContactEndsWithExitWhenOneSideStopsTakingPartAndSilentlyWhenItGoes) {
  GameObject& zone = Zone();
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  GameObject& ball = Ball();
  ball.GetTransform().SetPosition({0.0F, 0.0F, 0.0F});
  Step();
  ball.SetActive(false);
  Step();
  EXPECT_EQ(zoneLog.heard, (std::vector<std::string>{"enter ball", "exit ball"}));

  ball.SetActive(true);
  Step();
  DestroyImmediate(ball);
  Step();
  Step();
  EXPECT_EQ(zoneLog.heard, (std::vector<std::string>{"enter ball", "exit ball", "enter ball"}));
  EXPECT_EQ(world.ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, AColliderMovedUnderOrAwayFromABodyBetweenStepsIsSeenInTheNextStep) {
  GameObject& zone = Zone();
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  GameObject& holder = GameObject::Create("holder");
  holder.AddComponent<Rigidbody>().SetIsKinematic(true);
  GameObject& ball = GameObject::Create("ball");
  ball.AddComponent<SphereCollider>().radius = 0.25F;
  Step();
  EXPECT_TRUE(zoneLog.heard.empty());

  ball.GetTransform().SetParent(&holder.GetTransform());
  Step();
  ball.GetTransform().SetParent(nullptr);
  Step();
  EXPECT_EQ(zoneLog.heard, (std::vector<std::string>{"enter ball", "exit ball"}));
  EXPECT_EQ(world.ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, AReceiverMayDestroyWhatItHearsAbout) {
  struct Eater : Cloneable<Eater>, ITriggerReceiver {
    void OnTriggerEnter(Collider& other) override { Destroy(other.GetGameObject()); }
  };
  GameObject& zone = Zone();
  zone.AddComponent<Eater>();
  GameObject& first = Ball("first");
  GameObject& second = Ball("second");
  std::vector<std::string> secondHeard;
  second.AddComponent<TriggerLog>(&secondHeard);
  first.GetTransform().SetPosition({0.0F, 0.0F, 0.0F});
  second.GetTransform().SetPosition({0.0F, 0.2F, 0.0F});
  Step();
  Step();
  EXPECT_EQ(secondHeard, std::vector<std::string>{"enter zone"}) << "destroyed at the end of the frame, so no stay";
  EXPECT_EQ(world.ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, DynamicBodiesFallUnderGravityAndKinematicOnesStay) {
  GameObject& falling = GameObject::Create("falling");
  falling.AddComponent<Rigidbody>();
  GameObject& floating = GameObject::Create("floating");
  floating.AddComponent<Rigidbody>().SetUseGravity(false);
  floating.GetComponent<Rigidbody>()->SetVelocity({1.0F, 0.0F, 0.0F});
  GameObject& held = GameObject::Create("held");
  held.AddComponent<Rigidbody>().SetIsKinematic(true);

  for (int i = 0; i < 50; ++i) Step();
  // Semi-implicit Euler: v_n = g n dt, y = g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(falling.GetTransform().Position().y, -9.81F * 0.02F * 0.02F * 50.0F * 51.0F / 2.0F, 1e-3);
  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->Velocity().y, -9.81F, 1e-3);
  EXPECT_NEAR(floating.GetTransform().Position().x, 1.0F, 1e-4);
  EXPECT_EQ(held.GetTransform().Position(), glm::vec3(0.0F));
}

TEST_F(PhysicsWorldTest, AFallingBodyRestsOnTopOfAStaticSolidAndPassesThroughTriggers) {
  GameObject& floor = GameObject::Create("floor");
  floor.GetTransform().SetPosition({0.0F, -1.0F, 0.0F});
  floor.AddComponent<BoxCollider>().size = glm::vec3(4.0F, 0.5F, 1.0F);  // top at -0.75
  GameObject& mist = GameObject::Create("mist");
  mist.GetTransform().SetPosition({3.0F, -1.0F, 0.0F});
  auto& trigger = mist.AddComponent<BoxCollider>();
  trigger.size = glm::vec3(2.0F, 0.5F, 1.0F);
  trigger.SetIsTrigger(true);

  GameObject& piece = GameObject::Create("piece");
  piece.AddComponent<Rigidbody>();
  piece.AddComponent<SphereCollider>().radius = 0.25F;
  GameObject& drop = GameObject::Create("drop");
  drop.GetTransform().SetPosition({3.0F, 0.0F, 0.0F});
  drop.AddComponent<Rigidbody>();
  drop.AddComponent<SphereCollider>().radius = 0.25F;

  for (int i = 0; i < 100; ++i) Step();
  EXPECT_NEAR(piece.GetTransform().Position().y, -0.5F, 1e-4);
  EXPECT_EQ(piece.GetComponent<Rigidbody>()->Velocity().y, 0.0F);
  EXPECT_LT(drop.GetTransform().Position().y, -3.0F);
}

TEST_F(PhysicsWorldTest, ABodyAlreadyInsideASolidFallsThroughIt) {
  GameObject& shelf = GameObject::Create("shelf");
  shelf.AddComponent<BoxCollider>().size = glm::vec3(4.0F, 0.5F, 1.0F);
  GameObject& piece = GameObject::Create("piece");
  piece.GetTransform().SetPosition({0.0F, -0.1F, 0.0F});
  auto& body = piece.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({0.0F, -1.0F, 0.0F});
  piece.AddComponent<SphereCollider>().radius = 0.2F;
  // It started inside the shelf: it falls through and out below.
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_NEAR(piece.GetTransform().Position().y, -1.1F, 1e-3);
}

}  // namespace
}  // namespace platform
