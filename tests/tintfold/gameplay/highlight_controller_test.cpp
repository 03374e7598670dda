/*
 * Runs a HighlightController on the board fixture's assets and checks its effect through the
 * object pool, which can list the highlighters spawned from their shared template. One test
 * replaces, empties and refills the highlighted set, and the other makes the template's load fail
 * and expects the error to come out of the task's Result.
 */
#include "tintfold/gameplay/highlight_controller.h"

#include <gtest/gtest.h>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/scene/game_object.h"
#include "tintfold/gameplay/highlighter.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class HighlightControllerTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  platform::ObjectRef<platform::SpriteRenderer> Sprite(glm::vec3 position, int order) {
    platform::GameObject& object = platform::GameObject::Create("Part");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer.SetSortingOrder(order);
    return &renderer;
  }
  // The pool is asked by template, so the template is fetched first under Highlighter's own key.
  std::vector<platform::GameObject*> Shown() {
    platform::GameObject* highlighter = assets->ForceLoadAsset<platform::GameObject>(Highlighter::kAssetKey);
    return corbelin::ObjectPoolExtensions::GetSpawned(highlighter);
  }
  HighlightController controller{assets};
};

TEST_F(HighlightControllerTest, EachSpriteGetsAHighlighterInFrontOfItAndANewSetReplacesTheOld) {
  platform::Task<> enabling = controller.EnableHighlightAsync({Sprite({1, 2, 100}, 4), Sprite({-1, 0, 100}, 7)});
  // No frame has run since the call, so the task has to finish at once here. Result comes after
  // this check and would throw if the task had failed.
  ASSERT_TRUE(enabling.IsDone());
  enabling.Result();
  std::vector<platform::GameObject*> shown = Shown();
  ASSERT_EQ(shown.size(), 2U);
  // The sprite stands at z 100 and its highlighter at z 99, with x and y unchanged.
  EXPECT_EQ(shown[0]->GetTransform().Position(), glm::vec3(1, 2, 99));
  EXPECT_EQ(shown[0]->GetComponent<Highlighter>()->SpriteRenderer()->SortingOrder(), 4);
  EXPECT_EQ(shown[1]->GetComponent<Highlighter>()->SpriteRenderer()->SortingOrder(), 7);

  // An empty set removes every highlight and shows none.
  controller.EnableHighlightAsync({}).Result();
  EXPECT_TRUE(Shown().empty());
  controller.EnableHighlightAsync({Sprite({0, 0, 0}, 1)}).Result();
  EXPECT_EQ(Shown().size(), 1U);
  controller.DisableHighlightAsync().Result();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HighlightControllerTest, AFailedTemplateLoadFailsTheTask) {
  system.FailKey(Highlighter::kAssetKey, "gone");
  platform::Task<> enabling = controller.EnableHighlightAsync({Sprite({0, 0, 0}, 0)});
  ASSERT_TRUE(enabling.IsDone());
  EXPECT_ANY_THROW(enabling.Result());
}

}  // namespace
}  // namespace tintfold
