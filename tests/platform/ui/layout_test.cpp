// Layout groups, the layout rebuild pass, text preferred sizes and the scroll view.

#include <gtest/gtest.h>

#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// Inheriting from UiFixture as well lets the tests call MakeRect, Frame and events unqualified,
// and each test gets a fresh fixture.
struct LayoutTest : ::testing::Test, UiFixture {
  RectTransform& Child(Transform& parent, float w, float h) { return MakeRect("Child", parent, 0, 0, w, h); }
};

TEST_F(LayoutTest, ColumnsAndRowsReportTheirPreferredSizeAndPlaceTheirChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& column = MakeRect("Column", canvas.GetTransform(), 0, 0, 300, 300);
  auto& vertical = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  // The first two values pad the width and the last two the top and bottom, as the sums below
  // show: 5 + 80 + 5 = 90 wide and 10 + 74 + 20 = 104 high.
  vertical.SetPadding({5, 5, 10, 20});
  vertical.SetSpacing(4);
  RectTransform& a = Child(column, 50, 30);
  RectTransform& b = Child(column, 80, 40);
  RectTransform& hidden = Child(column, 500, 500);
  // An inactive child takes no part. Were it counted, its 500 would swamp both preferred sizes.
  hidden.GetGameObject().SetActive(false);
  EXPECT_FLOAT_EQ(vertical.PreferredHeight(), 10 + 30 + 4 + 40 + 20);
  EXPECT_FLOAT_EQ(vertical.PreferredWidth(), 5 + 80 + 5);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Below the column's top left corner (the column's local space has its
  // origin at the pivot, the lower left here).
  EXPECT_FLOAT_EQ(a.RectInParent().x, 5);
  // The rectangle's y is its lower edge, so y plus height is the top edge: 290 for the first child
  // and 256 for the second.
  EXPECT_FLOAT_EQ(a.RectInParent().y + a.RectInParent().height, 300 - 10);
  EXPECT_FLOAT_EQ(b.RectInParent().y + b.RectInParent().height, 300 - 10 - 30 - 4);

  RectTransform& row = MakeRect("Row", canvas.GetTransform(), 0, 0, 300, 100);
  auto& horizontal = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  horizontal.SetSpacing(10);
  Child(row, 20, 5);
  RectTransform& second = Child(row, 30, 15);
  // Along the row the widths and the gap add up, 20 + 10 + 30 = 60; across it the tallest child
  // decides, 15.
  EXPECT_FLOAT_EQ(horizontal.PreferredWidth(), 60);
  EXPECT_FLOAT_EQ(horizontal.PreferredHeight(), 15);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(second.RectInParent().x, 30);
}

// Items added to a row, or shown in it, after it was laid out are placed
// apart by the next frame without anyone asking for a rebuild.
TEST_F(LayoutTest, ARowLaysOutAgainWhenItsChildrenComeOrGo) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& row = MakeRect("Row", canvas.GetTransform(), 0, 0, 300, 100);
  row.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
  RectTransform& first = Child(row, 20, 5);
  Frame();
  RectTransform& second = Child(row, 30, 5);
  RectTransform& third = Child(row, 30, 5);
  third.GetGameObject().SetActive(false);
  EXPECT_FLOAT_EQ(second.RectInParent().x, first.RectInParent().x) << "not yet laid out";
  Frame();
  EXPECT_FLOAT_EQ(second.RectInParent().x, 30);
  third.GetGameObject().SetActive(true);
  Frame();
  // The third child starts after both others and two gaps: 20 + 10 + 30 + 10 = 70. Once the first
  // is hidden, its width and its gap go too, leaving 30 + 10 = 40.
  EXPECT_FLOAT_EQ(third.RectInParent().x, 70);
  first.GetGameObject().SetActive(false);
  Frame();
  EXPECT_FLOAT_EQ(second.RectInParent().x, 0);
  EXPECT_FLOAT_EQ(third.RectInParent().x, 40);
}

TEST_F(LayoutTest, GridsFillRowsOfFixedOrFittingColumns) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& area = MakeRect("Grid", canvas.GetTransform(), 0, 0, 250, 500);
  auto& grid = area.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetCellSpacing({10, 5});
  for (int i = 0; i < 5; ++i) Child(area, 1, 1);
  // Two columns need 210, while a third would need 320. Five children then fill three rows, 160
  // high.
  EXPECT_EQ(grid.ColumnCount(), 2) << "two cells of 100 and a gap of 10 fit in 250";
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 3 * 50 + 2 * 5);
  // A set count overrides the fitting: five columns are kept although they need 540 and the area
  // is 250 wide.
  grid.SetConstraintCount(5);
  EXPECT_FLOAT_EQ(grid.PreferredWidth(), 5 * 100 + 4 * 10);
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 50);
  grid.SetConstraintCount(2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  // Index 4 in two columns is the third row, first column. Two steps of 55 and the cell's own 50
  // below the top of 500 put its lower edge at 340, and the cell size replaces the child's 1 by 1.
  auto& last = static_cast<RectTransform&>(area.GetChild(4));
  EXPECT_FLOAT_EQ(last.RectInParent().x, 0);
  EXPECT_FLOAT_EQ(last.RectInParent().y, 500 - 2 * 55 - 50);
  EXPECT_EQ(last.SizeDelta(), glm::vec2(100, 50));
}

TEST_F(LayoutTest, MarkedRectanglesAreRebuiltOnceInTheNextLateUpdate) {
  // Records the order of the calls, and reads the rebuilding flag from inside the pass, because it
  // is already off again when the frame returns.
  struct Counter : Cloneable<Counter>, ILayoutSelfController {
    void SetLayoutHorizontal() override {
      order += "h";
      duringPass = LayoutRebuilder::IsRebuildingLayout();
    }
    void SetLayoutVertical() override { order += "v"; }
    std::string order;
    bool duringPass = false;
  };
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = MakeRect("R", canvas.GetTransform(), 0, 0, 10, 10);
  auto& counter = rect.GetGameObject().AddComponent<Counter>();
  LayoutRebuilder::MarkLayoutForRebuild(rect);
  LayoutRebuilder::MarkLayoutForRebuild(rect);
  EXPECT_EQ(counter.order, "");
  Frame();
  EXPECT_EQ(counter.order, "hv");
  EXPECT_TRUE(counter.duringPass);
  EXPECT_FALSE(LayoutRebuilder::IsRebuildingLayout());
  // A second frame without a new mark leaves the record alone, so the pass used up the mark.
  Frame();
  EXPECT_EQ(counter.order, "hv");
}

TEST_F(LayoutTest, TextPreferredSizeFollowsItsStringOrTheInstalledMeasurer) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& label = MakeRect("L", canvas.GetTransform(), 0, 0, 10, 10).GetGameObject().AddComponent<Text>();
  label.SetFontSize(20);
  label.SetText("abcd\nab");
  // The longer line, "abcd", sets the width, 10 per character at size 20. The two lines count 24
  // each towards the height.
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 40);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 48);
  // The measurer is shared by all texts, so it has to be taken out again before the test ends. The
  // string is 7 bytes long, newline included.
  Text::SetMeasurer([](const Text& t) { return glm::vec2(static_cast<float>(t.GetText().size()), 7); });
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 7);
  Text::SetMeasurer(nullptr);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 48);
}

TEST_F(LayoutTest, ApproximateEquality) {
  // Floats near 200 lie about 1.5e-5 apart, so the sum rounds to the next float and the two values
  // really differ.
  EXPECT_TRUE(Approximately(200.0F, 200.0F + 1e-5F));
  EXPECT_FALSE(Approximately(200.0F, 200.1F));
  EXPECT_TRUE(Approximately(0.0F, 0.0F));
}

TEST_F(LayoutTest, AScrollViewClampsItsOffsetAndReportsNormalizedPositions) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = MakeRect("Viewport", canvas.GetTransform(), 0, 0, 100, 200);
  RectTransform& content = MakeRect("Content", viewport, 0, 0, 100, 1000);
  // With anchors and pivot at the top left, the content's anchored position equals the scroll
  // offset, which is checked below as (0, 800).
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({0, 1});
  content.SetPivot({0, 1});
  auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  std::vector<float> seen;
  auto watch = scroll.OnValueChanged().Subscribe([&](const glm::vec2& offset) { seen.push_back(offset.y); });
  // The range is content size less viewport size: 1000 - 200 = 800 down, and 100 - 100 = 0 across.
  EXPECT_EQ(scroll.MaxOffset(), glm::vec2(0, 800));
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
  scroll.SetContentOffset({50, 900});
  EXPECT_EQ(scroll.ContentOffset(), glm::vec2(0, 800)) << "x does not scroll; y is clamped";
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
  EXPECT_EQ(content.AnchoredPosition(), glm::vec2(0, 800));
  // Normalized positions run from 1 at the top to 0 at the bottom, so 0.75 means a quarter of 800,
  // an offset of 200. Setting that same offset again reports nothing.
  scroll.SetVerticalNormalizedPosition(0.75F);
  EXPECT_FLOAT_EQ(scroll.ContentOffset().y, 200);
  scroll.SetContentOffset({0, 200});
  EXPECT_EQ(seen, (std::vector<float>{800, 200})) << "only changes are reported";

  // Dragging: the pointer moving up by 100 pixels scrolls down by 100.
  viewport.GetGameObject().AddComponent<Image>();
  events->InjectPointerDown(50, 50);
  Frame();
  // The whole move counts, with nothing held back for a drag threshold: 200 + 100 = 300.
  events->InjectPointerMove(50, 150);
  Frame();
  EXPECT_FLOAT_EQ(scroll.ContentOffset().y, 300);
  events->InjectPointerUp(50, 150);
  Frame();
  EXPECT_FALSE(scroll.IsDragging());
}

}  // namespace
}  // namespace platform::testing
