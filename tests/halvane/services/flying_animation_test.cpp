// The flying reward on the real screen manager's canvas: how many icons, where
// they fly, and its timing on real time.

#include <gmock/gmock.h>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "platform/core/random.h"
#include "platform/di/di_container.h"
#include "platform/ui/image.h"

#include <glm/geometric.hpp>

namespace halvane {
namespace {

// PlayAnimation<CoinTarget> uses this type to find a destination on the canvas when the caller
// passes no target.
class CoinTarget : public platform::Cloneable<CoinTarget, HalvaneFlyingAnimationView> {
 public:
  std::string CurrencyKey() const override { return "Coin"; }
};

class FlyingAnimationTest : public corbelin::testing::ScreenFlowTest {
 protected:
  FlyingAnimationTest() {
    // Registered under the controller's own prefab name, this is the icon used when PlayAnimation
    // is given no icon name; "Star" below has to be asked for.
    engine.assets.RegisterObjectBuilder(HalvaneFlyingAnimationController::PrefabName, []() -> platform::GameObject& {
      auto& icon = platform::GameObject::CreateTemplate<platform::RectTransform>("Coin");
      icon.AddComponent<platform::Image>();
      return icon;
    });
    engine.assets.RegisterObjectBuilder("Star", []() -> platform::GameObject& {
      return platform::GameObject::CreateTemplate<platform::RectTransform>("Star");
    });
    pools = project.Container().Instantiate<corbelin::ObjectPoolManager>();
    auto* canvasObject = &showRoot->Parent()->GetGameObject();
    // The object stays inactive while the component is added and its three roots are assigned, so
    // it becomes active, and reaches the manager, only when fully set up.
    canvasObject->SetActive(false);
    auto& root = canvasObject->AddComponent<corbelin::RootUICanvas>();
    root.rootUIShowTransform = showRoot;
    root.rootUIClosedTransform = hiddenRoot;
    root.rootUIOverlayTransform = overlayRoot;
    canvasObject->SetActive(true);
    manager->SetRootUICanvas(&root);
    controller = std::make_shared<HalvaneFlyingAnimationController>(project.Container().Resolve<corbelin::IScreenManager>(),
                                                                     project.Container().Resolve<corbelin::IGameAssets>());
    // Centred at x = 100 and 40 wide, so it spans x from 80 to 120, the range the burst test
    // checks.
    start = &MakeRect("Start", *showRoot, {100, 100}, {40, 20});
    // A fixed seed makes the random draws repeat from run to run.
    platform::Random::Global().Seed(7);
  }
  static platform::RectTransform& MakeRect(const std::string& name, platform::Transform& parent, glm::vec2 at,
                                           glm::vec2 size) {
    auto& object = platform::GameObject::Create<platform::RectTransform>(name);
    auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
    // Passing false keeps the local values instead of preserving the world position. With both
    // anchors on one point, the size delta is then the rectangle's full size.
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
  }
  // Icons flying now: active children of the overlay root but the temporary start.
  int IconsOut() const {
    int count = 0;
    for (platform::Transform* child : overlayRoot->Children()) {
      const auto& object = child->GetGameObject();
      // An object asked to be destroyed can still be listed as a child for a while, so it is left
      // out explicitly, as are inactive ones.
      if (object.ActiveSelf() && !object.IsDestroyRequested() && object.Name() != "TempFlyingStart") ++count;
    }
    return count;
  }
  void StepSeconds(double seconds, double dt = 0.01) {
    // Adding 0.5 rounds to the nearest frame: 1.32 / 0.01 may come out just under 132, and plain
    // truncation would then lose a frame.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    engine.loop.StepFrames(frames, dt);
  }

  std::shared_ptr<corbelin::ObjectPoolManager> pools;
  std::shared_ptr<HalvaneFlyingAnimationController> controller;
  platform::RectTransform* start = nullptr;
};

TEST_F(FlyingAnimationTest, TenIconsFlyOneAfterAnotherOnRealTime) {
  auto& target = MakeRect("Target", *showRoot, {800, 900}, {10, 10});
  engine.loop.SetTimeScale(0);  // the game is paused: the reward still flies
  // Equal bounds give exactly 10 icons, although the upper bound is otherwise exclusive.
  auto task = controller->PlayAnimation<CoinTarget>(start, 10, 10, 1.0F, &target);
  engine.loop.Step(0.01);  // the icon template loads
  ASSERT_EQ(IconsOut(), 10);
  for (platform::Transform* child : overlayRoot->Children()) {
    const glm::vec3 p = child->Position();
    EXPECT_GE(p.x, 80.0F - 0.01F);
    EXPECT_LE(p.x, 120.0F + 0.01F) << "bursts out of the start rectangle";
  }
  // Complete 0.25 + 0.08 + 1 s after the load, with the first icon landed.
  StepSeconds(1.32);
  EXPECT_FALSE(task.IsDone());
  StepSeconds(0.03);
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(IconsOut(), 9);
  // The last lands 9 x 0.08 = 0.72 s later.
  StepSeconds(0.66);
  EXPECT_EQ(IconsOut(), 1);
  StepSeconds(0.1);
  EXPECT_EQ(IconsOut(), 0);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(FlyingAnimationTest, WithoutTargetTheIconsFlyToTheFirstViewOnTheCanvas) {
  auto& first = MakeRect("First", *showRoot, {300, 300}, {10, 10});
  first.GetGameObject().AddComponent<CoinTarget>();
  auto& second = MakeRect("Second", *showRoot, {600, 600}, {10, 10});
  second.GetGameObject().AddComponent<CoinTarget>();
  auto task = controller->PlayAnimation<CoinTarget>(start, 1, 2, 0.5F);
  engine.loop.Step(0.01);
  ASSERT_EQ(IconsOut(), 1);
  platform::Transform* icon = overlayRoot->Children().front();
  // That is 0.82 s of the 0.83 s flight, so the icon is still out but almost at its end.
  StepSeconds(0.25 + 0.08 + 0.49);
  EXPECT_LT(glm::distance(icon->Position(), first.Position()), 20.0F);
  // The two views are about 424 apart, so an icon within 20 of the first must be more than 300
  // from the second.
  EXPECT_GT(glm::distance(icon->Position(), second.Position()), 300.0F);
  StepSeconds(0.05);
  EXPECT_TRUE(task.IsDone());
}

TEST_F(FlyingAnimationTest, NothingFliesWithoutAnEndOrAStartButTheWaitStands) {
  // Done without a single frame step: with no end to fly to, not even the usual wait is started.
  EXPECT_TRUE(controller->PlayAnimation<CoinTarget>(start, 3, 5, 1.0F).IsDone()) << "no target on the canvas";
  auto& target = MakeRect("Target", *showRoot, {500, 500}, {10, 10});
  EXPECT_TRUE(controller->PlayAnimation<CoinTarget>(nullptr, 3, 5, 1.0F, &target).IsDone());
  // None drawn (0 to 1 exclusive): nothing flies, yet the task waits.
  auto none = controller->PlayAnimation<CoinTarget>(start, 0, 1, 0.5F, &target, "Star");
  engine.loop.Step(0.01);
  EXPECT_EQ(IconsOut(), 0);
  // 0.81 s, short of the full 0.83 s; the following 0.04 s goes past it.
  StepSeconds(0.25 + 0.08 + 0.5 - 0.02);
  EXPECT_FALSE(none.IsDone());
  StepSeconds(0.04);
  EXPECT_TRUE(none.IsDone());
  // A failed icon load fails the task.
  auto failed = controller->PlayAnimation<CoinTarget>(start, 1, 3, 0.5F, &target, "NoSuchIcon");
  engine.loop.Step(0.01);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(IconsOut(), 0);
}

}  // namespace
}  // namespace halvane
