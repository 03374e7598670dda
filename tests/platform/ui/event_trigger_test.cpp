/*
 * Drives EventTrigger in two ways: directly through Execute, and through the event system, where a
 * test injects pointer input and then runs a frame before it looks at the outcome. The trigger's
 * entries append to a journal or bump a counter, so what ran, and in what order, can be compared
 * afterwards. The parameterised test replays one press, a list of moves and a release, and the
 * cases differ in how far the pointer travels and where it is let go.
 */
#include "platform/ui/event_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

TEST(EventTriggerTest, EntriesRunForTheirKindInListOrderAndTheEventSystemReachesThem) {
  testing::UiFixture f;
  Canvas& canvas = testing::UiFixture::MakeCanvas("Canvas");
  Image& area = testing::UiFixture::MakeImage("PourArea", canvas.GetTransform(), 0, 0, 100, 100);
  auto& trigger = area.GetGameObject().AddComponent<EventTrigger>();
  std::vector<std::string> journal;
  trigger.Triggers().push_back({EventTriggerType::Drag, [&](const PointerEventData& d) {
                                  // The position is cut to a whole number so that the journal
                                  // holds short, exact strings: 40.0F becomes "40".
                                  journal.push_back("drag " + std::to_string(static_cast<int>(d.position.x)));
                                }});
  // This entry sits between the two drag entries to show that Execute skips other kinds and still
  // reaches the later match.
  trigger.Triggers().push_back({EventTriggerType::PointerDown, [&](const PointerEventData&) { journal.push_back("down"); }});
  trigger.Triggers().push_back({EventTriggerType::Drag, [&](const PointerEventData&) { journal.push_back("drag 2"); }});

  PointerEventData data;
  data.position = {40.0F, 50.0F};
  trigger.Execute(EventTriggerType::Drag, data);
  EXPECT_EQ(journal, (std::vector<std::string>{"drag 40", "drag 2"}));

  journal.clear();
  f.events->InjectPointerDown(50.0F, 50.0F);
  f.Frame();
  EXPECT_EQ(journal, std::vector<std::string>{"down"});
}

// The event system's drags, seen through a trigger's entries: a press that
// moves past the threshold begins a drag on the pressed object, each move
// drags it, and the release ends it wherever it lands.
struct DragCase {
  const char* name;
  std::vector<glm::vec2> moves;  // after a press at (50, 50)
  glm::vec2 release;
  std::vector<std::string> expected;
};

class EventSystemDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(EventSystemDragTest, DragsBeginPastTheThresholdAndEndAtTheRelease) {
  const DragCase& c = GetParam();
  testing::UiFixture f;
  Canvas& canvas = testing::UiFixture::MakeCanvas("Canvas");
  Image& card = testing::UiFixture::MakeImage("Card", canvas.GetTransform(), 0, 0, 100, 100);
  // A child graphic: the drag goes to the first object upwards that drags.
  testing::UiFixture::MakeImage("Picture", card.GetTransform(), 25, 25, 50, 50);
  auto& trigger = card.GetGameObject().AddComponent<EventTrigger>();
  std::vector<std::string> journal;
  // Builds one callback per kind. The journal is captured by reference, while the kind pointer is
  // copied, because the parameter is gone by the time the callback runs.
  const auto note = [&](const char* kind) {
    return [&journal, kind](const PointerEventData& d) {
      journal.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(d.position.x)) +
                        (d.dragging ? " dragging" : ""));
    };
  };
  for (auto [type, kind] : {std::pair{EventTriggerType::BeginDrag, "begin"}, std::pair{EventTriggerType::Drag, "drag"},
                            std::pair{EventTriggerType::EndDrag, "end"}, std::pair{EventTriggerType::PointerClick, "click"}}) {
    trigger.Triggers().push_back({type, note(kind)});
  }

  f.events->InjectPointerDown(50.0F, 50.0F);
  f.Frame();
  // Each move gets its own frame, so a case with three moves is seen as three separate steps.
  for (const glm::vec2& at : c.moves) {
    f.events->InjectPointerMove(at.x, at.y);
    f.Frame();
  }
  f.events->InjectPointerUp(c.release.x, c.release.y);
  f.Frame();
  EXPECT_EQ(journal, c.expected);
  EXPECT_FALSE(f.events->IsDragging());
}

// All presses start at (50, 50). In the first case the pointer strays at most 8 units, to (58,
// 50), and stays a click. In the second, 5 units do nothing, then 12 units, at x 62, begin the
// drag and also report the first drag in the same frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemDragTest,
    ::testing::Values(
        DragCase{"MovesUnderTheThresholdAreATap", {{55, 52}, {58, 50}}, {58, 50}, {"click 58"}},
        DragCase{"AMovePastTheThresholdBeginsAndDrags",
                 {{55, 50}, {62, 50}, {300, 400}},
                 {500, 500},
                 {"begin 62 dragging", "drag 62 dragging", "drag 300 dragging", "end 500 dragging"}},
        // Released over the card again: the click comes before the drag's end.
        DragCase{"ADragBackOntoThePressedObjectStillClicks",
                 {{90, 90}, {40, 40}},
                 {40, 40},
                 {"begin 90 dragging", "drag 90 dragging", "drag 40 dragging", "click 40 dragging", "end 40 dragging"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(EventSystemDragTest, SwitchingTheSystemOffForgetsTheDragWithoutEndingIt) {
  testing::UiFixture f;
  Canvas& canvas = testing::UiFixture::MakeCanvas("Canvas");
  Image& card = testing::UiFixture::MakeImage("Card", canvas.GetTransform(), 0, 0, 100, 100);
  auto& trigger = card.GetGameObject().AddComponent<EventTrigger>();
  int ends = 0;
  trigger.Triggers().push_back({EventTriggerType::EndDrag, [&](const PointerEventData&) { ++ends; }});
  f.events->InjectPointerDown(50.0F, 50.0F);
  // Press and move are injected together here, and the single frame that follows is enough to
  // begin the drag.
  f.events->InjectPointerMove(200.0F, 50.0F);
  f.Frame();
  ASSERT_TRUE(f.events->IsDragging());
  f.events->SetEnabled(false);
  f.events->SetEnabled(true);
  EXPECT_FALSE(f.events->IsDragging());
  // With the drag forgotten, this release has nothing to end, so the counter stays at 0.
  f.events->InjectPointerUp(200.0F, 50.0F);
  f.Frame();
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace platform
