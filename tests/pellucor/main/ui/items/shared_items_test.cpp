// Shared UI items: the reward-multiplier bar and the two step counters of
// the question popups.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/items/currency_slider_item.h"
#include "pellucor/main/ui/progress/check_point_item.h"
#include "pellucor/main/ui/progress/check_point_progress_ui_item_view.h"
#include "pellucor/main/ui/progress/text_progress_ui_item_view.h"
#include "pellucor/support/widget_world.h"
#include "platform/ui/slider.h"

namespace pellucor {
namespace {

class SharedItemsTest : public testing::WidgetWorld {
 protected:
  SharedItemsTest() { BootWidgets(); }

  // A bar of zones 0.2 (x2), 0.3 (x3) and 0.5 (x4) paying 50 coins a step.
  CurrencySliderItem& MakeSlider() {
    // The bar and its parts are separate objects wired by hand. The services, the step reward and
    // the currency name go in through OnViewReady first, then BindData names the ad placement and
    // leaves the marker moving.
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("RewardBar");
    auto& bar = object.AddComponent<CurrencySliderItem>();
    bar.slider = &platform::GameObject::Create<platform::RectTransform>("Slider").AddComponent<platform::Slider>();
    bar.coinRewardText = &platform::GameObject::Create<platform::RectTransform>("Coins").AddComponent<platform::Text>();
    bar.multipleValueText = &platform::GameObject::Create<platform::RectTransform>("Multiplier").AddComponent<platform::Text>();
    bar.adsRewardButton = &platform::GameObject::Create<platform::RectTransform>("AdButton").AddComponent<halvane::HalvaneAdsButton>();
    // Widths, not positions: the zones end at 0.2, 0.2 + 0.3 = 0.5 and 0.5 + 0.5 = 1.0 along the
    // slider.
    bar.currencySliderZoneConfigs = {{0.2F, 2}, {0.3F, 3}, {0.5F, 4}};
    bar.OnViewReady(Resolve<halvane::HalvaneAdServiceWrapper>(), Resolve<halvane::HalvaneInventoryDataController>(),
                    50, "Coin");
    // This name is what the fake ad service records in its list of shown ads.
    bar.BindData("EndStory");
    return bar;
  }
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(); }
};

TEST_F(SharedItemsTest, TheMultiplierIsTheZoneUnderTheMarkerAndASharedEdgeBelongsToTheEarlierZone) {
  CurrencySliderItem& bar = MakeSlider();
  // Values on and just past each edge. 0.2 still counts as the first zone and gives 2, 0.21 falls
  // in the second and gives 3, and 0.5 is the last value of that zone before 0.51 gives 4.
  const std::vector<std::pair<float, int>> cases = {
      {0.0F, 2}, {0.2F, 2}, {0.21F, 3}, {0.35F, 3}, {0.5F, 3}, {0.51F, 4}, {1.0F, 4}};
  for (const auto& [value, multiplier] : cases) {
    bar.slider->SetValue(value);
    EXPECT_EQ(bar.MultipleValue(), multiplier) << "at " << value;
  }
  bar.currencySliderZoneConfigs.clear();
  // With no zones to search the multiplier falls back to 1, which would leave a reward unchanged
  // instead of wiping it out.
  EXPECT_EQ(bar.MultipleValue(), 1) << "no zone";
}

TEST_F(SharedItemsTest, TheAdPaysTheRewardTimesTheFrozenMultiplierThenRunsTheCallbacksInOrder) {
  CurrencySliderItem& bar = MakeSlider();
  EXPECT_TRUE(bar.IsMoving());
  // 0.35 lies in the x3 zone between 0.2 and 0.5, so the ad must pay 50 * 3 = 150 coins.
  bar.slider->SetValue(0.35F);
  std::vector<std::string> calls;
  bar.AddCallback(MakeUICallback([&] { calls.push_back("first"); }));
  // Kept in a variable because RemoveCallback needs the same callback object that was added. It
  // sits between the two others to show that taking it out does not disturb their order.
  const UICallback dropped = MakeUICallback([&] { calls.push_back("dropped"); });
  bar.AddCallback(dropped);
  bar.AddCallback(MakeUICallback([&] { calls.push_back("second"); }));
  bar.RemoveCallback(dropped);
  const int before = Coins();
  bar.OnClickAdsReward();
  EXPECT_FALSE(bar.IsMoving()) << "the marker freezes at once";
  // 20 frames are a third of a second, still inside the half-second pause between the click and
  // the ad.
  Frame(20);
  EXPECT_TRUE(ads->shown.empty()) << "the ad comes half a second later";
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 120));
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("EndStory"));
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_THAT(calls, ::testing::ElementsAre("first", "second"));
}

TEST_F(SharedItemsTest, WithoutAnAdNothingIsPaidAndTheFailureCallbackRuns) {
  CurrencySliderItem& bar = MakeSlider();
  // Must be set before the click, as the bar finds out about the missing ad after it.
  ads->rewardedReady = false;
  int failed = 0;
  int called = 0;
  bar.SetRewardFailCallback([&] { ++failed; });
  bar.AddCallback(MakeUICallback([&] { ++called; }));
  const int before = Coins();
  bar.OnClickAdsReward();
  ASSERT_TRUE(RunUntil([&] { return failed == 1; }, 120));
  // Some extra frames after the failure, so that a late payment or callback would still be caught.
  Frame(10);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(called, 0);
  // A failed ad does not set the marker going again; it stays where the click froze it.
  EXPECT_FALSE(bar.IsMoving());
}

// The step counters: index 0 at Init, one more per step, then only the
// completion on the step after the last.
TEST_F(SharedItemsTest, BothStepCountersRaiseTheirIndexesThenTheCompletionInOrder) {
  platform::GameObject& markTemplate = platform::GameObject::CreateTemplate<platform::RectTransform>("Mark");
  auto& mark = markTemplate.AddComponent<CheckPointItem>();
  // The lit and unlit objects are children of the template, so a copied mark brings its own pair
  // along.
  mark.activeObj = &platform::GameObject::CreateTemplate<platform::RectTransform>("On");
  mark.activeObj->GetTransform().SetParent(&markTemplate.GetTransform(), false);
  mark.deActiveObj = &platform::GameObject::CreateTemplate<platform::RectTransform>("Off");
  mark.deActiveObj->GetTransform().SetParent(&markTemplate.GetTransform(), false);

  auto& marks = platform::GameObject::Create<platform::RectTransform>("Marks").AddComponent<CheckPointProgressUIItemView>();
  marks.checkPointItemTemplate = &mark;
  marks.itemSpace = {2.0F, 0.0F};
  auto& text = platform::GameObject::Create<platform::RectTransform>("Steps").AddComponent<TextProgressUIItemView>();
  text.text = &platform::GameObject::Create<platform::RectTransform>("Label").AddComponent<platform::Text>();

  // Both counters are driven through their common base, which holds them to the same order of
  // events. The trace names the counter that failed.
  for (ProgressUIItem* bar : std::vector<ProgressUIItem*>{&marks, &text}) {
    SCOPED_TRACE(bar->GetGameObject().Name());
    std::vector<std::string> events;
    bar->ChangeCheckPointValueEvent = [&](int index) { events.push_back("index " + std::to_string(index)); };
    bar->CompletedEvent = [&] { events.push_back("completed"); };
    Await(bar->Init(3, 2));
    bar->AddCurrentProgress(1);
    bar->AddCurrentProgress(1);
    bar->AddCurrentProgress(1);
    EXPECT_THAT(events, ::testing::ElementsAre("index 0", "index 1", "index 2", "completed"));
    // Init starts at step 1 and three steps lead to 4, one past the last of the three; reaching
    // that value is what raised the completion instead of another index.
    EXPECT_EQ(bar->currentCheckPoint, 4);
    // The handlers hold a reference to `events`, which ends with this pass of the loop. They must
    // be dropped here, since `marks` is initialised again further down and would call them.
    bar->ChangeCheckPointValueEvent = nullptr;
    bar->CompletedEvent = nullptr;
  }

  ASSERT_EQ(marks.checkPointItems.size(), 3U);
  std::vector<float> xs;
  for (const auto& item : marks.checkPointItems) {
    EXPECT_TRUE(item->IsLit());
    xs.push_back(item->GetTransform().Position().x);
  }
  // Three marks 2 apart span 4 in all, so the row starts at -4 / 2 = -2 and is centred on 0.
  EXPECT_THAT(xs, ::testing::ElementsAre(-2.0F, 0.0F, 2.0F)) << "centred, itemSpace apart";
  EXPECT_EQ(text.text->GetText(), "3/3") << "the last step shown stays";

  // A second round starts again at step 1 with unlit marks.
  marks.Dispose();
  Await(marks.Init(2, 0));
  ASSERT_EQ(marks.checkPointItems.size(), 2U);
  EXPECT_TRUE(marks.checkPointItems[0]->IsLit());
  EXPECT_FALSE(marks.checkPointItems[1]->IsLit());
}

}  // namespace
}  // namespace pellucor
