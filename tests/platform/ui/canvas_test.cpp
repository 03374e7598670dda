/*
 * Checks how a canvas derives its scale and sorting order, and how canvas groups combine along the
 * parent chain. The canvas tests change one setting at a time on live objects and read the derived
 * value straight back, without running a frame. The group test builds a three-level chain with
 * groups on the upper two levels and asks for the effective values at the leaf, which has no group
 * of its own.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

TEST(CanvasTest, ScaleFactorMatchesReferenceResolutionToTheScreen) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // Match 0 takes the width ratio (540 / 1080 = 0.5) and match 1 the height ratio (2400 / 1920 =
  // 1.25). In between they blend as powers, not as an average: ratios 2 and 1 at 0.5 give sqrt(2),
  // where an average would give 1.5.
  const Case cases[] = {
      {{1080, 1920}, 0.0F, 1.0F},  {{540, 960}, 0.0F, 0.5F},   {{1080, 2400}, 0.0F, 1.0F},
      {{1080, 2400}, 1.0F, 1.25F}, {{2160, 1920}, 0.5F, std::sqrt(2.0F)},
  };
  UiFixture f;
  GameObject& object = GameObject::Create<RectTransform>("canvas");
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1080, 1920});
  for (const auto& c : cases) {
    canvas.SetMatchWidthOrHeight(c.match);
    canvas.SetScreenSize(c.screen);
    EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-5) << c.screen.x << "x" << c.screen.y;
    // The root rect covers the screen exactly.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    const Rect world = rect.WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-3);
    EXPECT_NEAR(world.y, 0, 1e-3);
    EXPECT_NEAR(world.width, c.screen.x, 1e-2);
    EXPECT_NEAR(world.height, c.screen.y, 1e-2);
  }
}

TEST(CanvasTest, NestedCanvasSortsWithItsRootUnlessItOverrides) {
  UiFixture f;
  Canvas& root = UiFixture::MakeCanvas("root", 3);
  RectTransform& nestedRect = UiFixture::MakeRect("nested", root.GetTransform(), 0, 0, 10, 10);
  Canvas& nested = nestedRect.GetGameObject().AddComponent<Canvas>();
  // Stored but without effect until sorting is overridden: the effective order stays the root's 3
  // and becomes 9 afterwards.
  nested.SetSortingOrder(9);
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_EQ(&nested.RootCanvas(), &root);
  EXPECT_EQ(nested.EffectiveSortingOrder(), 3);
  nested.SetOverrideSorting(true);
  EXPECT_EQ(nested.EffectiveSortingOrder(), 9);
}

TEST(CanvasGroupTest, EffectiveValuesCombineUpToAGroupThatIgnoresParents) {
  UiFixture f;
  GameObject& top = GameObject::Create<RectTransform>("top");
  GameObject& middle = GameObject::Create<RectTransform>("middle");
  GameObject& leaf = GameObject::Create<RectTransform>("leaf");
  middle.GetTransform().SetParent(&top.GetTransform());
  leaf.GetTransform().SetParent(&middle.GetTransform());
  CanvasGroup& topGroup = top.AddComponent<CanvasGroup>();
  CanvasGroup& middleGroup = middle.AddComponent<CanvasGroup>();

  EXPECT_EQ(CanvasGroup::EffectiveAlpha(leaf), 1.0F);
  topGroup.SetAlpha(0.5F);
  middleGroup.SetAlpha(0.5F);
  topGroup.SetInteractable(false);
  topGroup.SetBlocksRaycasts(false);
  // Alphas multiply, 0.5 * 0.5 = 0.25, while a single false on the way up is enough to switch the
  // two flags off.
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25F);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

  middleGroup.SetIgnoreParentGroups(true);
  // The middle group still counts itself; the walk stops above it, leaving its own 0.5 and true
  // flags.
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5F);
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

  // A disabled group does not count.
  middleGroup.SetIgnoreParentGroups(false);
  topGroup.SetEnabled(false);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5F);
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

  // Alpha is clamped when set, so reading it back gives 1 and not 7.
  middleGroup.SetAlpha(7.0F);
  EXPECT_EQ(middleGroup.Alpha(), 1.0F);
}

}  // namespace
}  // namespace platform
