#include "platform/paths/path_creator.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

class PathCreatorTest : public ::testing::Test, public testing::SceneFixture {};

TEST_F(PathCreatorTest, TheFlattenedPathFollowsChangesAndReplacementsOfTheBezierPath) {
  GameObject& object = GameObject::Create("Stroke");
  auto& creator = object.AddComponent<PathCreator>(BezierPath({{0, 0, 0}, {1, 0, 0}}, false, PathSpace::Xy, 0.0F));
  EXPECT_FLOAT_EQ(creator.Path().Length(), 1.0F);
  creator.GetBezierPath()->MoveAnchor(1, {3, 0, 0});
  EXPECT_FLOAT_EQ(creator.Path().Length(), 3.0F);
  creator.SetBezierPath(std::make_shared<BezierPath>(std::vector<glm::vec3>{{0, 0, 0}, {0, 2, 0}}, false,
                                                     PathSpace::Xy, 0.0F));
  EXPECT_FLOAT_EQ(creator.Path().Length(), 2.0F);
  creator.SetBezierPath(nullptr);  // refused
  EXPECT_FLOAT_EQ(creator.Path().Length(), 2.0F);
}

TEST_F(PathCreatorTest, SharedPathsFollowEachOtherButCopiesAreTheirOwn) {
  GameObject& stroke = GameObject::Create("Stroke");
  auto& first = stroke.AddComponent<PathCreator>(BezierPath({{0, 0, 0}, {1, 0, 0}}, false, PathSpace::Xy, 0.0F));
  GameObject& guide = GameObject::Create("Guide");
  auto& second = guide.AddComponent<PathCreator>();
  second.SetBezierPath(first.GetBezierPath());
  first.GetBezierPath()->MoveAnchor(1, {4, 0, 0});
  EXPECT_FLOAT_EQ(second.Path().Length(), 4.0F);

  GameObject& copy = Instantiate(stroke);
  auto* copied = copy.GetComponent<PathCreator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->GetBezierPath(), first.GetBezierPath());
  first.GetBezierPath()->MoveAnchor(1, {5, 0, 0});
  EXPECT_FLOAT_EQ(copied->Path().Length(), 4.0F);
}

}  // namespace
}  // namespace platform
