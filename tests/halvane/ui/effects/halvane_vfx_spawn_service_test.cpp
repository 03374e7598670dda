// Praise and combo pop-ups: every key of a list can be drawn, the copy sits
// near the target, floats up and goes back to the pool after two seconds of
// game time; a key that cannot be loaded fails only its own effect.

#include "halvane/ui/effects/halvane_vfx_spawn_service.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "platform/core/random.h"
#include "platform/di/di_container.h"
#include "platform/scene/scene_manager.h"

namespace halvane {
namespace {

class VfxSpawnServiceTest : public corbelin::testing::ScreenFlowTest {
 protected:
  VfxSpawnServiceTest() {
    engine.loop.SetFixedDeltaTime(0);
    for (const char* key : {"amazing", "perfect", "toohot", "youregood", "x2", "x3", "x4"}) {
      const std::string name = key;
      engine.assets.RegisterObjectBuilder(name, [name]() -> platform::GameObject& {
        return platform::GameObject::CreateTemplate(name);
      });
    }
    pools = project.Container().Instantiate<corbelin::ObjectPoolManager>();
    service = std::make_shared<HalvaneVFXSpawnService>(project.Container().Resolve<corbelin::IGameAssets>());
    service->UseRandom(std::make_shared<platform::Random>(11));
    target = &platform::GameObject::Create("Target").GetTransform();
    target->SetPosition({3, 4, 0});
  }
  // Every object of the scene, pooled copies under the pool's root included.
  static std::vector<platform::GameObject*> AllObjects() {
    std::vector<platform::GameObject*> all;
    for (platform::GameObject* root : platform::SceneManager::Current()->ActiveScene().GetRootGameObjects())
      for (platform::Transform* t : root->GetComponentsInChildren<platform::Transform>(true)) all.push_back(&t->GetGameObject());
    return all;
  }
  static std::string KeyOf(const platform::GameObject& copy) { return copy.Name().substr(0, copy.Name().find('(')); }
  // Live effect copies by name: every object of the scene named after a key.
  std::map<std::string, int> ShownNow() const {
    std::map<std::string, int> shown;
    for (platform::GameObject* object : AllObjects())
      if (object->ActiveInHierarchy() && &object->GetTransform() != target) ++shown[KeyOf(*object)];
    return shown;
  }

  std::shared_ptr<corbelin::ObjectPoolManager> pools;
  std::shared_ptr<HalvaneVFXSpawnService> service;
  platform::Transform* target = nullptr;
};

TEST_F(VfxSpawnServiceTest, EveryKeyOfBothListsCanBeDrawn) {
  std::set<std::string> seen;
  for (int i = 0; i < 120; ++i) {
    service->SpawnEncourageVFX(*target);
    service->SpawnComboVFX(*target);
    engine.loop.StepFrames(2, 1.0 / 60);
    for (const auto& [name, count] : ShownNow()) seen.insert(name);
    engine.loop.StepFrames(130, 1.0 / 60);  // every copy recycled
  }
  EXPECT_THAT(seen, ::testing::IsSupersetOf({"amazing", "perfect", "toohot", "youregood", "x2", "x3", "x4"}));
}

TEST_F(VfxSpawnServiceTest, CopyFloatsUpNearTheTargetAndIsRecycledAfterTwoSeconds) {
  service->SpawnVFX(*target, {"x2"}, false, true);
  engine.loop.StepFrames(2, 1.0 / 60);
  platform::GameObject* copy = nullptr;
  for (platform::GameObject* object : AllObjects())
    if (KeyOf(*object) == "x2") copy = object;
  ASSERT_NE(copy, nullptr);
  const glm::vec3 start = copy->GetTransform().Position();
  EXPECT_GE(start.x, 2.0F);
  EXPECT_LE(start.x, 4.0F);
  EXPECT_GE(start.y, 4.0F);
  EXPECT_LE(start.y, 6.0F);
  EXPECT_EQ(start.z, -1.0F);
  EXPECT_EQ(copy->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)) << "no tilt asked";

  engine.loop.StepFrames(80, 1.0 / 60);
  // `start` was read once the float had begun.
  EXPECT_NEAR(copy->GetTransform().Position().y, start.y + 1.0F, 0.05) << "floated one unit up in a second";
  EXPECT_TRUE(copy->ActiveInHierarchy());
  engine.loop.StepFrames(60, 1.0 / 60);
  EXPECT_FALSE(copy->ActiveInHierarchy()) << "back in the pool after two seconds";
}

TEST_F(VfxSpawnServiceTest, UnloadableKeyFailsOnlyItsOwnEffect) {
  engine.assets.FailKey("x3", "missing effect");
  service->SpawnVFX(*target, {"x3"}, true, true);
  service->SpawnVFX(*target, {"x2"}, true, true);
  engine.loop.StepFrames(3, 1.0 / 60);
  EXPECT_EQ(ShownNow()["x2"], 1);
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled().size(), 1U);
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace halvane
