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
                                  journal.push_back("drag " + std::to_string(static_cast<int>(d.position.x)));
                                }});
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

}  // namespace
}  // namespace platform
