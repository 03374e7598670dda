/*
 * Checks the cached component lookup and the helpers for parents, children and UI rectangles on
 * objects in a test scene. The lookup takes a cache that the caller owns, returns its component
 * while that is valid, and otherwise finds one again. Validity means being alive, unless the
 * caller passes a check of its own.
 */
#include "tintfold/common/engine_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/scene_fixture.h"

namespace tintfold {
namespace {

class EngineUtilsTest : public ::testing::Test, public platform::testing::SceneFixture {};

TEST_F(EngineUtilsTest, TheCachedLookupFindsTheComponentAgainOnceTheCacheIsNoLongerValid) {
  platform::GameObject& object = platform::GameObject::Create("Part");
  auto& first = object.AddComponent<platform::SpriteRenderer>();
  const platform::Component& owner = object.GetTransform();
  platform::ObjectRef<platform::SpriteRenderer> cache;
  EXPECT_EQ(EngineUtils::GOS(owner, cache), &first);
  EXPECT_EQ(cache.Get(), &first);

  // A live cache is kept even when another component would be found now.
  platform::GameObject& other = platform::GameObject::Create("Other");
  auto& elsewhere = other.AddComponent<platform::SpriteRenderer>();
  // The cache now points to another object's component, so getting it back proves that no new
  // lookup took place.
  cache = &elsewhere;
  EXPECT_EQ(EngineUtils::GOS(owner, cache), &elsewhere);
  // A destroyed one is looked up again.
  platform::DestroyImmediate(other);
  EXPECT_EQ(EngineUtils::GOS(owner, cache), &first);

  // A check decides validity; the initial function wins over the look-up.
  std::function<bool(platform::SpriteRenderer*)> never = [](platform::SpriteRenderer*) { return false; };
  platform::GameObject& third = platform::GameObject::Create("Third");
  auto& initial = third.AddComponent<platform::SpriteRenderer>();
  std::function<platform::SpriteRenderer*()> make = [&]() { return &initial; };
  // The cache still holds the live `first`, but the check rejects it, so the initial function is
  // asked.
  EXPECT_EQ(EngineUtils::GOS(owner, cache, make, never), &initial);
  std::function<platform::SpriteRenderer*()> none = []() -> platform::SpriteRenderer* { return nullptr; };
  // An initial function that gives null falls back to the lookup on the owner's object.
  EXPECT_EQ(EngineUtils::GOS(owner, cache, none, never), &first);
}

TEST_F(EngineUtilsTest, ChildOperationsWorkOnDirectChildrenInOrder) {
  // The panel is created with a RectTransform and its children without one, which gives UiRect a
  // hit and a null case below.
  platform::GameObject& parent = platform::GameObject::Create<platform::RectTransform>("Panel");
  for (const char* name : {"a", "b", "c"}) {
    platform::GameObject& child = platform::GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform());
  }
  const platform::Transform& a = parent.GetTransform().GetChild(0);
  EXPECT_EQ(EngineUtils::Parent(a), &parent.GetTransform());
  EXPECT_EQ(EngineUtils::Parent(parent.GetTransform()), nullptr);
  EXPECT_EQ(EngineUtils::UiRect(parent.GetTransform()), &parent.GetTransform());
  EXPECT_EQ(EngineUtils::UiRect(a), nullptr);

  std::vector<std::string> visited;
  EngineUtils::ForChildren(parent.GetTransform(),
                           [&](platform::Transform& child) { visited.push_back(child.GetGameObject().Name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));

  EngineUtils::RebuildLayoutNow(*EngineUtils::UiRect(parent.GetTransform()));
  EngineUtils::ClearChildren(parent.GetTransform());
  // Code that clears and refills a parent in one frame therefore still counts the old children.
  EXPECT_EQ(parent.GetTransform().ChildCount(), 3);  // destroyed at the end of the frame
  Frame();
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace tintfold
