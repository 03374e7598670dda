/*
 * Checks how a RectTransform turns its anchors, pivot, size delta and anchored position into a
 * rectangle, in the parent and in the world. The tests build small trees, change one thing such as
 * the parent's size, the scale or the parent itself, and compare the result with fixed values.
 * Each test makes its own UiFixture before its first object, so no test builds on the objects of
 * another.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

// One row of the table: the layout inputs and the rectangle they must give, as x and y of the
// lower-left corner, then width and height.
struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Rect expectedInParent;  // the parent is a 200 x 100 rect with its pivot at the centre
};

TEST(RectTransformTest, LaysOutInsideTheParentRect) {
  // The size is the anchor span times the parent's size plus the size delta; the lower-left corner
  // is the anchor point plus the anchored position, less pivot times size. Upper-right row: anchor
  // (100, 50) plus (-5, -5) is (95, 45), less the full size (20, 10) gives (75, 35). Margins row:
  // 200 - 20 by 100 - 10 gives 180 x 90.
  const LayoutCase cases[] = {
      {"centred point", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {20, 10}, {0, 0}, {-10, -5, 20, 10}},
      {"lower-left pinned", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {-95, -45, 20, 10}},
      {"upper-right, pivot at top right", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {75, 35, 20, 10}},
      {"full stretch", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {-100, -50, 200, 100}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}},
      {"horizontal stretch at bottom", {0, 0}, {1, 0}, {0.5F, 0}, {0, 30}, {0, 0}, {-100, -50, 200, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    GameObject& parentObject = GameObject::Create<RectTransform>("parent");
    auto& parent = static_cast<RectTransform&>(parentObject.GetTransform());
    // Without a parent there is no anchor span to add, so the size delta is the whole size.
    parent.SetSizeDelta({200, 100});
    GameObject& childObject = GameObject::Create<RectTransform>("child");
    auto& child = static_cast<RectTransform&>(childObject.GetTransform());
    child.SetParent(&parent, false);
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child.RectInParent(), c.expectedInParent);
    EXPECT_EQ(child.AnchoredPosition(), c.anchored);
  }
}

TEST(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
  UiFixture f;
  GameObject& root = GameObject::Create<RectTransform>("root");
  auto& parent = static_cast<RectTransform&>(root.GetTransform());
  parent.SetSizeDelta({200, 100});
  RectTransform& stretched = UiFixture::MakeRect("stretched", parent, 0, 0, 0, 0);
  // The size delta stays zero, so from here on the size is the parent's.
  stretched.SetAnchorMax({1, 1});
  RectTransform& pinned = UiFixture::MakeRect("pinned", stretched, 10, 20, 30, 30);
  pinned.SetAnchorMin({1, 1});
  pinned.SetAnchorMax({1, 1});
  pinned.SetAnchoredPosition({-40, -40});

  parent.SetSizeDelta({400, 300});

  EXPECT_EQ(stretched.GetRect().Size(), glm::vec2(400, 300));
  EXPECT_EQ(stretched.AnchoredPosition(), glm::vec2(0, 0));
  // Pinned to the grandparent's upper-right corner, it moved with it.
  EXPECT_EQ(pinned.AnchoredPosition(), glm::vec2(-40, -40));
  // The corner anchor is at (400, 300) in the stretched rectangle, whose pivot is its lower-left
  // corner; less 40 each way gives (360, 260).
  EXPECT_EQ(pinned.RectInParent(), (Rect{360, 260, 30, 30}));
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsAndPosition) {
  UiFixture f;
  GameObject& root = GameObject::Create<RectTransform>("root");
  auto& parent = static_cast<RectTransform&>(root.GetTransform());
  parent.SetSizeDelta({200, 100});
  RectTransform& child = UiFixture::MakeRect("child", parent, 5, 5, 10, 10);
  child.SetAnchorMax({0.5F, 0});  // half the parent's width, stretched

  // The call takes the wanted size and has to solve for the size delta: the anchors already span
  // 0.5 * 200 = 100, so a width of 150 needs a delta of 50. Vertically they span nothing, so the
  // delta is the full 40.
  child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 150);
  child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 40);

  EXPECT_EQ(child.GetRect().Size(), glm::vec2(150, 40));
  EXPECT_EQ(child.SizeDelta(), glm::vec2(50, 40));
  EXPECT_EQ(child.AnchorMax(), glm::vec2(0.5F, 0));
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(5, 5));
}

TEST(RectTransformTest, WorldCornersAndHitsFollowScaleAndRotation) {
  UiFixture f;
  Canvas& canvas = UiFixture::MakeCanvas("canvas");
  RectTransform& rect = UiFixture::MakeRect("rect", canvas.GetTransform(), 100, 100, 100, 50);
  EXPECT_EQ(rect.WorldRect(), (Rect{100, 100, 100, 50}));

  rect.SetLocalScale({2, 2, 1});
  EXPECT_EQ(rect.WorldRect(), (Rect{100, 100, 200, 100}));
  // Scaled about its lower-left pivot it spans x 100..300 and y 100..200, so 290 is inside and 310
  // is past the right edge.
  EXPECT_TRUE(rect.ContainsWorldPoint({290, 190}));
  EXPECT_FALSE(rect.ContainsWorldPoint({310, 150}));

  // A quarter turn about the pivot (the lower-left corner): the rect now
  // extends to the left.
  rect.SetLocalScale({1, 1, 1});
  rect.SetLocalRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 0, 1)));
  // The turned rect spans x 50..100 and y 100..200. The point (150, 120) was inside before the
  // turn, so the second check fails if the rotation is ignored.
  EXPECT_TRUE(rect.ContainsWorldPoint({80, 150}));
  EXPECT_FALSE(rect.ContainsWorldPoint({150, 120}));

  // With no width the transform cannot be inverted to bring a point into local space; even the
  // pivot's own position must count as a miss.
  rect.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rect.ContainsWorldPoint({100, 100}));
}

TEST(RectTransformTest, InstantiateCopiesTheLayout) {
  UiFixture f;
  Canvas& canvas = UiFixture::MakeCanvas("canvas");
  RectTransform& rect = UiFixture::MakeRect("rect", canvas.GetTransform(), 10, 20, 30, 40);
  rect.SetPivot({0.25F, 0.75F});

  GameObject& copy = Instantiate(rect.GetGameObject(), &canvas.GetTransform());
  // The cast checks that the copy got a RectTransform and not a plain Transform; the assert stops
  // the test before a null pointer is read.
  auto* copied = dynamic_cast<RectTransform*>(&copy.GetTransform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->SizeDelta(), rect.SizeDelta());
  EXPECT_EQ(copied->Pivot(), rect.Pivot());
  EXPECT_EQ(copied->AnchoredPosition(), rect.AnchoredPosition());
}

// A view is built without a parent (a rectangle of no size) and then put
// under a canvas: its rectangles take their places from their anchors on
// the canvas, whether it is copied there or moved there.
TEST(RectTransformTest, ASubtreeBuiltWithoutAParentIsLaidOutOnTheCanvasItIsPutUnder) {
  enum class Put { Instantiated, Moved };
  for (const Put put : {Put::Instantiated, Put::Moved}) {
    SCOPED_TRACE(put == Put::Instantiated ? "instantiated" : "moved");
    UiFixture f;
    Canvas& canvas = UiFixture::MakeCanvas("Canvas");
    GameObject& root = put == Put::Instantiated ? GameObject::CreateTemplate<RectTransform>("View")
                                                : GameObject::Create<RectTransform>("View");
    auto& rootRect = static_cast<RectTransform&>(root.GetTransform());
    rootRect.StretchToParent();
    const auto area = [&](Transform& parent, glm::vec2 min, glm::vec2 max) -> RectTransform& {
      GameObject& child = put == Put::Instantiated ? GameObject::CreateTemplate<RectTransform>("Area")
                                                   : GameObject::Create<RectTransform>("Area");
      auto& rect = static_cast<RectTransform&>(child.GetTransform());
      rect.SetParent(&parent, false);
      rect.SetAnchorMin(min);
      rect.SetAnchorMax(max);
      // With no offsets the area is exactly the part of the parent between its anchors.
      rect.SetSizeDelta({0, 0});
      rect.SetAnchoredPosition({0, 0});
      return rect;
    };
    RectTransform& panel = area(rootRect, {0.1F, 0.3F}, {0.9F, 0.7F});
    area(panel, {0.55F, 0.05F}, {0.9F, 0.25F});

    // From here on both cases are read the same way: `shown` is the copy in one and the root
    // itself in the other.
    GameObject& shown = put == Put::Instantiated ? Instantiate(root, &canvas.GetTransform(), false) : root;
    if (put == Put::Moved) rootRect.SetParent(&canvas.GetTransform(), false);
    const auto& shownPanel = static_cast<RectTransform&>(*shown.GetTransform().Children().front());
    const auto& button = static_cast<RectTransform&>(*shownPanel.Children().front());
    // Worked out, the button is at x 540, y 320, 280 wide and 80 high.
    const Rect at = button.WorldRect();
    // The panel spans x 100..900, y 300..700; the button its right bottom.
    EXPECT_FLOAT_EQ(at.x, 100 + 0.55F * 800);
    EXPECT_FLOAT_EQ(at.y, 300 + 0.05F * 400);
    EXPECT_FLOAT_EQ(at.width, 0.35F * 800);
    EXPECT_FLOAT_EQ(at.height, 0.2F * 400);
  }
}

}  // namespace
}  // namespace platform
