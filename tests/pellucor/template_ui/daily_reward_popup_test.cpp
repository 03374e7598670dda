// The template's daily-reward popup as the game shows it: the packs of the
// calendar with their marks and rewards, the claim of every claimable day,
// the early take of a locked day with a rewarded ad, and the automatic
// close under the strategy without early takes.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/daily_reward/halvane_daily_reward_assets.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_installer.h"
#include "halvane/daily_reward/halvane_daily_reward_adapters.h"
#include "halvane/daily_reward/halvane_daily_reward_popup_presenter.h"
#include "halvane/models/elements/unlock_type.h"
#include "halvane/services/internet_service.h"
#include "pellucor/support/widget_world.h"

namespace pellucor {
namespace {

using halvane::HalvaneDailyRewardController;
using halvane::HalvaneDailyRewardPackView;
using halvane::HalvaneDailyRewardPopupModel;
using halvane::HalvaneDailyRewardPopupPresenter;
using halvane::PreReceiveDailyRewardStrategy;
using S = halvane::RewardStatus;
using namespace std::chrono_literals;

// Six days; day 3 places its icon, day 5 hides its amount and shows a lock
// while locked, day 6 is one picture.
constexpr const char* kSixDays =
    "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n"
    "1,,Coin,10,icon_coin,,,TRUE,TRUE\n"
    "2,,Coin,20,icon_coin,,,TRUE,TRUE\n"
    "3,,Coin,30,icon_coin,12|5,40|40,TRUE,TRUE\n"
    "4,,Coin,40,,,,TRUE,TRUE\n"
    "5,,Coin,50,icon_coin,,,FALSE,FALSE\n"
    ",,skin_tabby,0,skin_tabby,,,TRUE,FALSE\n"
    "6,daily_pack_day6,Coin,60,,,,TRUE,TRUE\n";

// Puts the daily-reward feature on top of the widget bindings, with kSixDays as its calendar. The
// record and the settings belong to the fixture, so a test can change them after the boot and the
// bound services work on the same objects.
class DailyRewardTestInstaller : public platform::Installer {
 public:
  DailyRewardTestInstaller(std::shared_ptr<halvane::HalvaneDailyRewardData> record,
                           std::shared_ptr<halvane::GameFeaturesSetting> settings)
      : record_(std::move(record)), settings_(std::move(settings)) {}
  void InstallBindings() override {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<halvane::InternetService>().AsSingle();
    c.Bind<halvane::HalvaneDailyRewardData>().FromInstance(record_).AsSingle();
    auto days = std::make_shared<halvane::HalvaneDailyRewardBlueprint>();
    // Filled before it is bound, so nothing can resolve an empty calendar.
    days->DeserializeFromCsv(kSixDays);
    c.Bind<halvane::HalvaneDailyRewardBlueprint>().FromInstance(days).AsSingle();
    c.Bind<HalvaneDailyRewardController>().AsSingle();
    c.Bind<halvane::GameFeaturesSetting>().FromInstance(settings_).AsSingle();
    Install<halvane::HalvaneDailyRewardInstaller>();
  }

 private:
  std::shared_ptr<halvane::HalvaneDailyRewardData> record_;
  std::shared_ptr<halvane::GameFeaturesSetting> settings_;
};

// A test calls BootWith once and then Open as often as it needs; Open resolves from the container
// that BootWith makes. Settings other than the strategy are to be filled in before BootWith.
class DailyRewardPopupTest : public testing::WidgetWorld {
 protected:
  DailyRewardPopupTest() {
    // These are the picture names kSixDays uses. A new name in that table needs an entry here, and
    // since a sprite is named after its key, tests can tell pictures apart by Name().
    for (const char* key : {"icon_coin", "skin_tabby", "daily_pack_day6"}) {
      engine.assets.RegisterAsset(key,
                                  std::make_shared<platform::Sprite>(key, std::make_shared<platform::Texture>(key, 1, 1)));
    }
    halvane::RegisterDailyRewardUIAssets(engine.assets);
  }

  void BootWith(PreReceiveDailyRewardStrategy strategy) {
    // Written before the installers run, so services that read the strategy while being set up
    // already find the right one.
    settings->dailyRewardConfig.preReceiveDailyRewardStrategy = strategy;
    project = std::make_unique<platform::ProjectContext>();
    project->Install<testing::ShellInstaller>(log, audio);
    project->Install<testing::WidgetInstaller>(prefs, ads, analytics);
    project->Install<DailyRewardTestInstaller>(record, settings);
    project->FinishInstall();
    Resolve<LocalizationSystem>()->InitLocalization();
    BuildCanvas();
    Resolve<halvane::HalvaneInventoryDataController>()->OnLoadBlueprintSuccess();
  }

  // Opens the popup over the calendar `statuses` and waits until every pack
  // has its view and has bound its rewards.
  std::shared_ptr<HalvaneDailyRewardPopupPresenter> Open(std::vector<S> statuses) {
    // One status per day, day 1 first, six in all to match kSixDays. They go into the record
    // before the popup is shown, so it opens on them.
    record->RewardStatus = std::move(statuses);
    // Each opening gets its own model, but claimFinished is not reset and counts over the whole
    // test.
    model = std::make_shared<HalvaneDailyRewardPopupModel>();
    model->OnClaimFinish = [this] { ++claimFinished; };
    auto popup = Await(Resolve<ScreenProvider>()->ShowPopup<HalvaneDailyRewardPopupPresenter>(model));
    // Waits for six presenters but looks inside the first alone. The last pack could not serve, as
    // a day shown as one picture lists no rewards. A test that reads the rewards of a later day
    // should wait for that list itself, as the one for day 5 does.
    EXPECT_TRUE(RunUntil([&] {
      const auto& packs = popup->View()->dailyRewardPackAdapter->GetPresenters();
      return packs.size() == 6 && packs[0] && packs[0]->View() &&
             !packs[0]->View()->dailyRewardItemAdapter->GetPresenters().empty();
    })) << "the whole calendar is in view";
    return popup;
  }
  // Days count from 1 and the adapter from 0, so day 3 is index 2. The view must already exist,
  // which Open sees to.
  static HalvaneDailyRewardPackView& Pack(const HalvaneDailyRewardPopupPresenter& popup, int day) {
    return *popup.View()->dailyRewardPackAdapter->GetPresenterAtIndex(day - 1)->View();
  }
  // Asks for the state in the hierarchy, so an object switched on under a hidden parent counts as
  // not shown. An empty reference counts as not shown too.
  static bool Shown(const platform::ObjectRef<platform::GameObject>& object) {
    return object.Get() && object->ActiveInHierarchy();
  }
  static bool Shown(const platform::ObjectRef<platform::Button>& button) {
    return button.Get() && button->GetGameObject().ActiveInHierarchy();
  }
  // Claimed marks and claim-by-ad marks, day by day.
  static std::vector<bool> ClaimedMarks(const HalvaneDailyRewardPopupPresenter& popup) {
    std::vector<bool> marks;
    for (int day = 1; day <= 6; ++day) marks.push_back(Shown(Pack(popup, day).objClaimed));
    return marks;
  }
  static std::vector<bool> AdMarks(const HalvaneDailyRewardPopupPresenter& popup) {
    std::vector<bool> marks;
    for (int day = 1; day <= 6; ++day) marks.push_back(Shown(Pack(popup, day).objClaimByAds));
    return marks;
  }
  // Tests compare this with an earlier reading, so the starting balance does not matter.
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(); }
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
  bool IsOpen(const HalvaneDailyRewardPopupPresenter& popup) const {
    return popup.ScreenStatus() == corbelin::ScreenStatus::Opened;
  }

  std::shared_ptr<halvane::HalvaneDailyRewardData> record = std::make_shared<halvane::HalvaneDailyRewardData>();
  std::shared_ptr<halvane::GameFeaturesSetting> settings = std::make_shared<halvane::GameFeaturesSetting>();
  std::shared_ptr<HalvaneDailyRewardPopupModel> model;
  int claimFinished = 0;
};

TEST_F(DailyRewardPopupTest, WithTheNextDayOfferedTheClaimPaysTodayAndTheAdTakesTheNextDayEarly) {
  BootWith(PreReceiveDailyRewardStrategy::NextDay);
  auto calendar = Resolve<HalvaneDailyRewardController>();
  // Starts the 24-hour count now. The checks after clock->Advance below are measured from this
  // moment.
  record->LastRewardedDate = platform::DateTime::LocalNow(*clock);
  // A copy, kept to show later that an early take leaves the date alone.
  const platform::DateTime lastUnlock = record->LastRewardedDate;
  // Paired with the same question after Open: it is opening the popup that unlocks the feature.
  EXPECT_FALSE(Resolve<halvane::HalvaneLevelDataController>()->IsFeatureUnlocked(halvane::UnlockType::DailyReward));
  auto popup = Open({S::Claimed, S::Claimed, S::Unlocked, S::Locked, S::Locked, S::Locked});
  auto& view = *popup->View();
  EXPECT_TRUE(Shown(view.btnClaim));
  EXPECT_FALSE(Shown(view.btnClose));
  EXPECT_EQ(Pack(*popup, 3).txtDayLabel->GetText(), "TODAY");
  EXPECT_EQ(Pack(*popup, 1).txtDayLabel->GetText(), "DAY 1");
  EXPECT_EQ(Pack(*popup, 4).txtDayLabel->GetText(), "DAY 4");
  // Index 2 is day 3 again, so the pack is compared with its own current-day background.
  EXPECT_EQ(Pack(*popup, 3).imgBackground->GetSprite(), view.dailyRewardPackAdapter->GetPresenterAtIndex(2)->View()->sprBgCurrentDay);
  EXPECT_EQ(Pack(*popup, 4).imgBackground->GetSprite(), Pack(*popup, 4).sprBgNormal);
  EXPECT_THAT(ClaimedMarks(*popup), ::testing::ElementsAre(true, true, false, false, false, false));
  // Of the three locked days only the first, day 4, carries the offer.
  EXPECT_THAT(AdMarks(*popup), ::testing::ElementsAre(false, false, false, true, false, false));
  EXPECT_TRUE(Resolve<halvane::HalvaneLevelDataController>()->IsFeatureUnlocked(halvane::UnlockType::DailyReward));

  const int before = Coins();
  view.btnClaim->OnPointerClick({});
  EXPECT_EQ(Coins(), before + 30) << "day 3 is paid";
  EXPECT_EQ(claimFinished, 1);
  EXPECT_THAT(ClaimedMarks(*popup), ::testing::ElementsAre(true, true, true, false, false, false));
  EXPECT_THAT(AdMarks(*popup), ::testing::ElementsAre(false, false, false, true, false, false))
      << "day 4 is still the first locked day";
  EXPECT_FALSE(Shown(view.btnClaim));
  EXPECT_TRUE(Shown(view.btnClose));
  // Twice the 1.5 s after which the popup closes by itself when no early take is on offer.
  Seconds(3);
  EXPECT_TRUE(IsOpen(*popup)) << "an early take is offered, so the popup stays";

  // A skipped ad changes nothing.
  ads->earns = false;
  Pack(*popup, 4).btnClaim->OnPointerClick({});
  EXPECT_EQ(calendar->GetDateRewardStatus(4), S::Locked);
  EXPECT_EQ(Coins(), before + 30);

  ads->earns = true;
  Pack(*popup, 4).btnClaim->OnPointerClick({});
  // Two entries, because the skipped ad was shown as well; it merely earned nothing.
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("DailyReward", "DailyReward"));
  EXPECT_EQ(Coins(), before + 30 + 40) << "day 4 is paid at once";
  EXPECT_EQ(calendar->GetDateRewardStatus(4), S::Claimed);
  // With day 4 claimed, day 5 is the first locked day and the offer moves on to it.
  EXPECT_THAT(AdMarks(*popup), ::testing::ElementsAre(false, false, false, false, true, false));
  EXPECT_EQ(record->LastRewardedDate, lastUnlock) << "the next daily unlock keeps its time";

  // A tap on a claimed or a locked pack not offered does nothing.
  Pack(*popup, 1).btnClaim->OnPointerClick({});
  // Day 6 is locked but the offer stands on day 5, so no ad is shown and the count below stays at
  // two.
  Pack(*popup, 6).btnClaim->OnPointerClick({});
  EXPECT_EQ(ads->shown.size(), 2U);
  // One for the claim button and one for the earned ad. The skipped ad did not finish a claim.
  EXPECT_EQ(claimFinished, 2);

  // 23 hours are short of the limit. The extra hour below brings the total to 24, which is enough
  // to unlock.
  clock->Advance(23h);
  Await(calendar->CheckRewardStatus());
  EXPECT_EQ(calendar->GetDateRewardStatus(5), S::Locked);
  clock->Advance(1h);
  Await(calendar->CheckRewardStatus());
  EXPECT_EQ(calendar->GetDateRewardStatus(5), S::Unlocked) << "24 hours after the previous unlock";

  // Day 5 taken early as well: the next check unlocks day 6.
  Pack(*popup, 5).btnClaim->OnPointerClick({});
  // The check above made day 5 Unlocked, so this was an ordinary claim. Day 6 is now the first
  // locked day and ads->earns is still true, so the next tap takes it early.
  EXPECT_EQ(calendar->GetDateRewardStatus(5), S::Claimed) << "a claimable pack claims when tapped";
  Pack(*popup, 6).btnClaim->OnPointerClick({});
  EXPECT_EQ(calendar->GetDateRewardStatus(6), S::Claimed);
}

TEST_F(DailyRewardPopupTest, WithoutEarlyTakesThePopupClosesBySelfAfterAClaimUnlessClosedFirst) {
  BootWith(PreReceiveDailyRewardStrategy::None);
  // Two days are claimable at once, as after a day without a claim.
  auto popup = Open({S::Unlocked, S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked});
  EXPECT_THAT(AdMarks(*popup), ::testing::Each(false));
  // With days 1 and 2 both claimable the label goes to the later one.
  EXPECT_EQ(Pack(*popup, 2).txtDayLabel->GetText(), "TODAY");
  const int before = Coins();
  // The tap is on day 1, yet day 2 is paid along with it: 10 + 20.
  Pack(*popup, 1).btnClaim->OnPointerClick({});
  EXPECT_EQ(Coins(), before + 10 + 20) << "both claimable days at once";
  // 84 frames, 1.4 s, fall short of the 1.5 s delay; the 12 that follow reach 1.6 s. RunUntil then
  // leaves room for the closing itself.
  Seconds(1.4);
  EXPECT_TRUE(IsOpen(*popup));
  Seconds(0.2);
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(*popup); }, 30)) << "closed 1.5 s after the claim";

  // Closed by hand first, the pending close does not reach the next opening.
  popup = Open({S::Claimed, S::Claimed, S::Unlocked, S::Locked, S::Locked, S::Locked});
  popup->View()->btnClaim->OnPointerClick({});
  // A third of the delay, so the automatic close is still pending when the popup is closed by
  // hand.
  Seconds(0.5);
  popup->View()->btnClose->OnPointerClick({});
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(*popup); }));
  popup = Open({S::Claimed, S::Claimed, S::Claimed, S::Unlocked, S::Locked, S::Locked});
  // The earlier close had about one second left, so two seconds would let it strike if it were
  // still alive. This opening has had no claim and so has no close of its own coming.
  Seconds(2);
  EXPECT_TRUE(IsOpen(*popup));

  // Nothing claimable: the claim pays nothing but still finishes and closes.
  const int coins = Coins();
  const int finished = claimFinished;
  // Changes the record under the open popup instead of opening it again. Day 4 was the one
  // claimable day, and now there is none.
  record->RewardStatus = {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Locked, S::Locked};
  // Called directly, as the claim button goes away once nothing is claimable.
  popup->ClaimReward();
  EXPECT_EQ(Coins(), coins);
  // The callback comes even for an empty claim, so a caller that waits for it can go on.
  EXPECT_EQ(claimFinished, finished + 1);
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(*popup); }, 120));
}

TEST_F(DailyRewardPopupTest, APackShowsItsPictureOrListsItsRewardsAsConfigured) {
  BootWith(PreReceiveDailyRewardStrategy::None);
  // Gives one claimed day, one claimable day and four locked ones, which the cases below rely on.
  auto popup = Open({S::Claimed, S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked});
  const auto& grid = *popup->View()->dailyRewardPackAdapter;
  EXPECT_TRUE(grid.GetPresenterAtIndex(5)->View()->dailyRewardItemAdapter->GetPresenters().empty())
      << "a pack with a picture lists nothing";
  EXPECT_FALSE(Pack(*popup, 6).packImg->GetSprite()) << "the picture of a day not claimed comes a second later";
  // 66 frames, just past the one-second delay of the picture.
  Seconds(1.1);
  ASSERT_TRUE(Pack(*popup, 6).packImg->GetSprite());
  EXPECT_EQ(Pack(*popup, 6).packImg->GetSprite()->Name(), "daily_pack_day6");
  EXPECT_FALSE(Pack(*popup, 2).packImg->GetSprite()) << "a day listing its rewards loads no picture";
  // Days 1 to 5 name no pack picture and day 4 no reward picture. A load attempted with a blank
  // name would show up here as a logged error.
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_NE(entry.kind, platform::LogKind::Error) << entry.text;
  }

  // The day counts from 1 and the reward within it from 0. The day's list must be filled before
  // this is called.
  auto item = [&](int day, int index) -> halvane::HalvaneDailyRewardItemView& {
    return *Pack(*popup, day).dailyRewardItemAdapter->GetPresenterAtIndex(index)->View();
  };
  // The row of kSixDays with a blank Day belongs to the day above it, which gives day 5 two
  // rewards. Open waits for the first pack only, so this list needs a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return Pack(*popup, 5).dailyRewardItemAdapter->GetPresenters().size() == 2; }));
  struct Case {
    int day;
    int index;
    bool icon;
    bool value;
    bool reward;  // reward shown, else the lock
  };
  // The expectations come from the columns of kSixDays. Day 5's first row has SpoilReward and
  // ShowValue both FALSE, so a locked day shows the lock and no amount; its second row is TRUE and
  // FALSE, so the reward shows without an amount. Day 4 names no RewardImage and so has no icon.
  // Day 6 is left out because it lists nothing.
  const std::vector<Case> cases = {
      {1, 0, true, true, true},    // claimed
      {2, 0, true, true, true},    // claimable
      {4, 0, false, true, true},   // no icon; locked but spoiled
      {5, 0, true, false, false},  // locked, not spoiled: the lock
      {5, 1, true, false, true},   // the day's second reward, spoiled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " reward " + std::to_string(c.index));
    halvane::HalvaneDailyRewardItemView& shown = item(c.day, c.index);
    // ActiveSelf reads each object's own switch, whatever its parents do. That is how the first
    // reward of day 5 can have its icon on while the reward object is off.
    EXPECT_EQ(shown.imgReward->GetGameObject().ActiveSelf(), c.icon);
    EXPECT_EQ(shown.txtValue->GetGameObject().ActiveSelf(), c.value);
    EXPECT_EQ(shown.objReward->ActiveSelf(), c.reward);
    EXPECT_EQ(shown.objLock->ActiveSelf(), !c.reward);
  }
  EXPECT_EQ(item(2, 0).txtValue->GetText(), "20");
  EXPECT_EQ(item(5, 1).imgReward->GetSprite()->Name(), "skin_tabby");
  // Day 3 is the one row with Position 12|5 and Size 40|40; the bar parts x from y.
  auto& placed = static_cast<platform::RectTransform&>(item(3, 0).objReward->GetTransform());
  EXPECT_EQ(placed.AnchoredPosition(), glm::vec2(12, 5));
  EXPECT_EQ(placed.SizeDelta(), glm::vec2(40, 40));
}

TEST_F(DailyRewardPopupTest, TheCustomStrategyOffersTheListedLockedDays) {
  // Day 2 is listed but already claimable, day 5 is listed as false and day 3 is not listed, which
  // leaves days 4 and 6. Unlike the next-day strategy, this one can offer several days at once and
  // skip the first locked one. BootWith sets just the strategy, so the list stays as written here.
  settings->dailyRewardConfig.preReceiveConfig = {{2, true}, {4, true}, {5, false}, {6, true}};
  BootWith(PreReceiveDailyRewardStrategy::Custom);
  auto popup = Open({S::Unlocked, S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked});
  EXPECT_THAT(AdMarks(*popup), ::testing::ElementsAre(false, false, false, true, false, true))
      << "only locked days listed as true";
}

}  // namespace
}  // namespace pellucor
