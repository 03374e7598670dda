// The daily-reward trigger over the action queue and the screen manager, with
// a scripted reward calendar and a test popup standing in for the daily
// reward's own.

#include <gmock/gmock.h>

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "halvane/notification/dummy_notification_service.h"
#include "halvane/services/halvane_daily_reward_service.h"
#include "platform/di/di_container.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace daily_reward_test {

// The calendar: whether a day can be claimed, and how often it was checked.
struct Calendar {
  // Tests flip this on the object the service also holds, so the change counts from the next
  // showing, with no new Run().
  bool claimable = true;
  int checks = 0;
  bool CanClaimReward() const { return claimable; }
  // The returned task is already complete, so the check adds no frame of waiting and a test can
  // count the queue right after a showing.
  platform::Task<> CheckRewardStatus() {
    ++checks;
    return platform::Task<>::Completed();
  }
};

struct PopupModel {
  // Carries the callback given to ShowDailyRewardPopup; a test takes the model out of the queued
  // action and runs this by hand.
  std::function<void()> OnClaimFinish;
};

class DailyPopupView : public platform::Cloneable<DailyPopupView, corbelin::BaseView> {};
class DailyPopupPresenter : public corbelin::BasePopupPresenter<DailyPopupView, PopupModel> {
 public:
  // The name has to match the one the fixture registers the view under, or the popup would have no
  // view to open with.
  static constexpr corbelin::PopupInfo<DailyPopupPresenter> kPopupInfo{"DailyPopupView"};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService>;
  using BasePopupPresenter::BasePopupPresenter;
  using BasePopupPresenter::BindData;
  // Binding completes at once, so opening the popup depends only on the queue and the screen
  // manager, not on reward data.
  platform::Task<> BindData(std::shared_ptr<PopupModel>) override { return platform::Task<>::Completed(); }
};

// A home screen of the template (by class) and a screen that is not one.
using corbelin::testing::HomeScreenPresenter;
using corbelin::testing::ShopScreenPresenter;

// The compile-time seam of the service under test: HalvaneDailyRewardServiceOf takes its calendar,
// popup and home-screen rule from here.
struct Traits {
  using Controller = Calendar;
  using PopupPresenter = DailyPopupPresenter;
  using PopupModel = daily_reward_test::PopupModel;
  // Goes by runtime type, so a presenter derived from HomeScreenPresenter counts as home too,
  // while the shop's gives a null cast and false.
  static bool IsHomeScreen(const corbelin::IScreenPresenter& presenter) {
    return dynamic_cast<const HomeScreenPresenter*>(&presenter) != nullptr;
  }
};

}  // namespace daily_reward_test

namespace {

using corbelin::testing::HomeScreenPresenter;
using corbelin::testing::ShopScreenPresenter;
using daily_reward_test::Calendar;
using Service = HalvaneDailyRewardServiceOf<daily_reward_test::Traits>;

class DailyRewardServiceTest : public corbelin::testing::ScreenFlowTest {
 protected:
  // The queue context is built from queueServices, so that comes first. Settings, calendar and
  // preferences have member initializers and already exist when this body runs, which is why the
  // notification id can be set here.
  DailyRewardServiceTest() {
    RegisterView<daily_reward_test::DailyPopupView>("DailyPopupView");
    queueServices = std::make_shared<corbelin::GameQueueActionServices>(screens(), bus);
    queue = std::make_shared<corbelin::GameQueueActionContext>(queueServices, screens());
    notifications = std::make_shared<DummyNotificationService>(log);
    settings->dailyRewardConfig.notificationId = "daily_reward";
  }
  std::shared_ptr<corbelin::IScreenManager> screens() { return project.Container().Resolve<corbelin::IScreenManager>(); }
  // One run of the app: a fresh service over the stored preferences.
  std::shared_ptr<Service> Run() {
    // In-memory state starts anew with each service, but prefs is the fixture's, so a
    // "FirstOpenApp" mark written by one run is seen by the next.
    auto service = std::make_shared<Service>(bus, screens(), calendar, notifications, queue, featureConfig, settings,
                                             prefs);
    service->Initialize();
    return service;
  }
  // Counts whatever waits in the home screen's queue, popup or not. The running "hold" action is
  // no longer in that list, so it adds nothing.
  int QueuedPopups() const {
    const auto& list = queueServices->QueueAt(ScreenHelper());
    return static_cast<int>(list.size());
  }
  // The id comes from the view type, not the presenter. Holding the queue and counting it both go
  // through here, so they address the same list.
  static std::string ScreenHelper() { return corbelin::ScreenHelper::GetScreenId<corbelin::testing::HomeScreenView>(); }
  int NotifyLines() const { return static_cast<int>(log->Texts("log").size()); }

  // Must stay above prefs: members are initialized in declaration order and prefs takes its path
  // from folder. Destruction runs the other way, so the fixture lets go of the store before the
  // directory.
  platform::TempDir folder;
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(folder.Path());
  std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
  std::shared_ptr<HalvaneFeatureConfig> featureConfig = std::make_shared<HalvaneFeatureConfig>(nullptr);
  std::shared_ptr<GameFeaturesSetting> settings = std::make_shared<GameFeaturesSetting>();
  std::shared_ptr<corbelin::GameQueueActionServices> queueServices;
  std::shared_ptr<corbelin::GameQueueActionContext> queue;
  std::shared_ptr<DummyNotificationService> notifications;
};

TEST_F(DailyRewardServiceTest, TheFirstRunSkipsThePopupAndTheNextRunQueuesIt) {
  {
    auto first = Run();
    // A running action that never completes holds the queue, so a queued
    // popup stays where it can be counted.
    queue->AddCommonActionToQueueAction([](corbelin::IGameQueueAction&) {}, "hold", ScreenHelper(), false);
    auto home = Open<HomeScreenPresenter>();
    // The showing itself writes the mark; nothing in this test sets it.
    EXPECT_EQ(prefs->GetInt("FirstOpenApp"), 1);
    EXPECT_EQ(QueuedPopups(), 0) << "the first showing on a fresh install queues nothing";
    EXPECT_FALSE(first->CanShowReward());
    // Closing and reopening gives a second showing within the same run, which is what takes the
    // check count from 1 to 2.
    Await(home->CloseViewAsync());
    Open<HomeScreenPresenter>();
    EXPECT_EQ(QueuedPopups(), 0) << "nor do later showings in the same run";
    EXPECT_EQ(calendar->checks, 2) << "the calendar is brought up to date on every showing";
    // Forced, it is shown even after the skip.
    first->ShowDailyRewardPopup({}, true);
    EXPECT_EQ(QueuedPopups(), 1);
  }
}

TEST_F(DailyRewardServiceTest, ASecondRunQueuesThePopupOnTheHomeScreenWhenADayIsClaimable) {
  // With the mark already stored the install counts as opened before, so the first-open skip does
  // not apply to this run.
  prefs->SetInt("FirstOpenApp", 1);
  auto service = Run();
  auto home = Open<HomeScreenPresenter>();
  Frame();
  // Opening takes some frames, so this steps until the popup is the active screen. The limit of 10
  // turns a popup that never opens into a failed expectation instead of an endless loop.
  for (int i = 0; i < 10 && !std::dynamic_pointer_cast<daily_reward_test::DailyPopupPresenter>(
                                manager->CurrentActiveScreen().Value());
       ++i)
    Frame();
  EXPECT_TRUE(std::dynamic_pointer_cast<daily_reward_test::DailyPopupPresenter>(manager->CurrentActiveScreen().Value()))
      << "the popup opened through the home screen's queue";
  EXPECT_TRUE(log->Has("log", "Notify: Id - daily_reward")) << "the reminder is set up with it";
}

TEST_F(DailyRewardServiceTest, WhatKeepsThePopupAway) {
  prefs->SetInt("FirstOpenApp", 1);
  auto service = Run();
  queue->AddCommonActionToQueueAction([](corbelin::IGameQueueAction&) {}, "hold", ScreenHelper(), false);
  // Nothing to claim.
  calendar->claimable = false;
  Open<HomeScreenPresenter>();
  EXPECT_EQ(QueuedPopups(), 0);
  // The remote switch off: still checked, never queued.
  calendar->claimable = true;
  featureConfig->IsDailyRewardEnable = false;
  // Not forced, yet queued: a claimable day is enough for a direct call. This popup is the 1 that
  // the later counts start from.
  service->ShowDailyRewardPopupAsync(false).Forget();  // direct calls ignore the switch
  EXPECT_EQ(QueuedPopups(), 1);
  // Taken as a baseline so that only the check caused by the signal below is measured, whatever
  // the earlier calls added.
  const int checks = calendar->checks;
  // Firing the signal by hand repeats a showing of the current home screen without closing and
  // reopening it.
  bus->Fire(corbelin::ScreenShowSignal{manager->CurrentActiveScreen().Value()});
  EXPECT_EQ(calendar->checks, checks + 1);
  EXPECT_EQ(QueuedPopups(), 1);
  // Not a home screen.
  featureConfig->IsDailyRewardEnable = true;
  // Null has to be settled before the home-screen rule is asked, since Traits::IsHomeScreen takes
  // a reference.
  EXPECT_FALSE(service->IsScreenCanShowDailyReward(nullptr));
  auto shop = Open<ShopScreenPresenter>();
  EXPECT_FALSE(service->IsScreenCanShowDailyReward(shop));
}

TEST_F(DailyRewardServiceTest, CustomTriggersUseTheListedScreenIds) {
  settings->dailyRewardConfig.isCustomScreenTrigger = true;
  auto service = Run();
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  // By class this screen would pass, so the false shows that the custom list replaces the
  // home-screen rule rather than adding to it.
  EXPECT_FALSE(service->IsScreenCanShowDailyReward(home)) << "an empty list triggers nowhere";
  // Changed after the service was built and initialized, and it still takes effect: the list is
  // read at the time of the call.
  settings->dailyRewardConfig.screenTriggerIds = {shop->ScreenId()};
  EXPECT_TRUE(service->IsScreenCanShowDailyReward(shop));
  EXPECT_FALSE(service->IsScreenCanShowDailyReward(home));
}

TEST_F(DailyRewardServiceTest, ShowOnFirstOpenNeverWritesTheFirstOpenMark) {
  settings->dailyRewardConfig.showOnFirstOpen = true;
  auto service = Run();
  queue->AddCommonActionToQueueAction([](corbelin::IGameQueueAction&) {}, "hold", ScreenHelper(), false);
  Open<HomeScreenPresenter>();
  // HasKey tells a mark that was never written from one stored as 0, which reading the integer
  // could not.
  EXPECT_FALSE(prefs->HasKey("FirstOpenApp"));
  EXPECT_EQ(QueuedPopups(), 1);
  // The claim-finished callback reaches the model.
  bool finished = false;
  service->ShowDailyRewardPopup([&] { finished = true; }, true);
  // The showing above queued one popup already, so the forced one with the callback is the newest,
  // at the back.
  auto action = queueServices->QueueAt(ScreenHelper()).back();
  // The cast needs the exact stored type, a shared pointer to the model; any other type would
  // throw std::bad_any_cast and fail the test.
  auto model = std::any_cast<std::shared_ptr<daily_reward_test::PopupModel>>(action->state());
  model->OnClaimFinish();
  EXPECT_TRUE(finished);
}

TEST_F(DailyRewardServiceTest, AForcedFirstCallOnAFreshInstallIsSkippedLikeAnyOther) {
  auto service = Run();
  bool claimed = false;
  // No screen was shown before this call, so the call itself meets the first-open rule, and
  // forcing does not override it. In the first test the forced call comes after a showing has used
  // up the skip, so there it queues.
  service->ShowDailyRewardPopup([&] { claimed = true; }, true);
  EXPECT_TRUE(claimed) << "the skip runs the claim-finished callback";
  EXPECT_TRUE(queueServices->QueueAt("").empty());
  EXPECT_FALSE(service->IsFirstOpenGame()) << "true once per install";
}

}  // namespace
}  // namespace halvane
