// The piggy bank on a world clock moved by hand: its fill, percent and
// coins, the one-minute timer with its listeners, the full callback, and
// the popup's claims.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/internet_service.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"
#include "pellucor/support/widget_world.h"
#include "platform/di/di_container.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/completion_source.h"

namespace pellucor {
namespace {

// The world time by hand: answered at once, held until Answer(), or failed.
class WorldClock final : public halvane::IInternetService {
 public:
  platform::Task<std::optional<platform::DateTime>> GetCurrentTimeAsync() override { return GetCurrentUTCTimeAsync(); }
  platform::Task<std::optional<platform::DateTime>> GetCurrentUTCTimeAsync() override {
    ++queries;
    if (hold) {
      pending.emplace_back();
      return pending.back().GetTask();
    }
    return platform::Task<std::optional<platform::DateTime>>::FromResult(Reading());
  }
  bool IsInternetAvailable() const override { return online; }
  platform::Task<bool> IsDifferentDay(platform::DateTime) override { co_return false; }
  bool IsDifferentDay(const platform::DateTime&, const platform::DateTime&) const override { return false; }

  std::optional<platform::DateTime> Reading() const {
    if (fail) return std::nullopt;
    using namespace std::chrono;
    using minutes_ = std::chrono::minutes;
    const platform::SystemTime start = sys_days{year{2026} / March / 1};
    return platform::DateTime::Utc(start + minutes_(minutes));
  }
  // Answers every held query with the current reading.
  void Answer() {
    std::vector<platform::CompletionSource<std::optional<platform::DateTime>>> waiting;
    waiting.swap(pending);
    for (auto& source : waiting) source.TrySetResult(Reading());
  }

  long minutes = 0;
  bool fail = false;
  bool online = true;
  bool hold = false;
  int queries = 0;
  std::vector<platform::CompletionSource<std::optional<platform::DateTime>>> pending;
};

class PiggyBankInstaller : public platform::Installer {
 public:
  explicit PiggyBankInstaller(std::shared_ptr<WorldClock> clock) : clock_(std::move(clock)) {}
  void InstallBindings() override {
    Container().Bind<halvane::IInternetService>().FromInstance(clock_).AsSingle();
    Container().Bind<PiggyBankSystem>().AsSingle();
  }

 private:
  std::shared_ptr<WorldClock> clock_;
};

class PiggyBankTest : public testing::WidgetWorld {
 protected:
  PiggyBankTest() {
    project = std::make_unique<platform::ProjectContext>();
    project->Install<testing::ShellInstaller>(log, audio);
    project->Install<testing::WidgetInstaller>(prefs, ads, analytics);
    project->Install<PiggyBankInstaller>(world);
    project->FinishInstall();
    Resolve<LocalizationSystem>()->InitLocalization();
    BuildCanvas();
    Resolve<halvane::HalvaneInventoryDataController>()->OnLoadBlueprintSuccess();
    misc = Resolve<GameplayMiscParamBlueprint>();
    misc->TotalHoursToCollectPiggyBank = 24;
    misc->PiggyBankCapacity = 1000;
    record = Resolve<PiggyBankLocalData>();
  }

  // A bank whose last claim was at minute 0 of the world clock.
  std::shared_ptr<PiggyBankSystem> Bank() {
    record->LastTimeCollect = *WorldClock().Reading();
    return Resolve<PiggyBankSystem>();
  }
  // One tick of the bank's timer, in real time.
  void Minute() {
    world->minutes += 1;
    engine.loop.Step(60.0);
    Frame();
  }
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(); }

  std::shared_ptr<WorldClock> world = std::make_shared<WorldClock>();
  std::shared_ptr<GameplayMiscParamBlueprint> misc;
  std::shared_ptr<PiggyBankLocalData> record;
};

struct FillCase {
  long minutes;
  float fill;
  int percent;
  int amount;
};

class PiggyBankFillTest : public PiggyBankTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PiggyBankFillTest, TheFillFollowsTheWorldTimeSinceTheLastClaim) {
  const FillCase c = GetParam();
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  world->minutes = c.minutes;
  Await(bank->SyncTimeData());
  EXPECT_FLOAT_EQ(bank->ProgressionCollectValue(), c.fill);
  EXPECT_EQ(bank->ProgressionPercentCollect(), c.percent);
  EXPECT_EQ(bank->CurrentAmount(), c.amount);
}

INSTANTIATE_TEST_SUITE_P(Hours, PiggyBankFillTest,
                         ::testing::Values(FillCase{6 * 60, 0.25F, 25, 250}, FillCase{24 * 60, 1.0F, 100, 1000},
                                           FillCase{40 * 60, 1.0F, 100, 1000},
                                           // 12.5 and 37.5 go to the even neighbour.
                                           FillCase{3 * 60, 0.125F, 12, 125}, FillCase{9 * 60, 0.375F, 38, 375},
                                           // A world time before the last claim reads as empty.
                                           FillCase{-120, 0.0F, 0, 0}));

TEST_F(PiggyBankTest, ANewBankStartsEmptyAtTheWorldTimeAndAFailedReadingNeverFillsIt) {
  world->fail = true;
  std::shared_ptr<PiggyBankSystem> bank = Resolve<PiggyBankSystem>();
  Frame();
  // Never reset: the failed reading is not stored, and the bank reads empty.
  EXPECT_EQ(record->LastTimeCollect, platform::DateTime());
  EXPECT_EQ(bank->CurrentAmount(), 0);

  bool listened = false;
  bank->AddUpdateProgressionCallback(this, [&] { listened = true; });
  world->fail = false;
  world->minutes = 30;
  Minute();
  // The timer tried the reset again, now with a time.
  EXPECT_EQ(record->LastTimeCollect, *world->Reading());
  EXPECT_TRUE(listened);
  EXPECT_EQ(bank->CurrentAmount(), 0);
  bank->RemoveUpdateProgressionCallback(this);
}

TEST_F(PiggyBankTest, AFailedResetKeepsTheLastClaimTime) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  const platform::DateTime claimed = record->LastTimeCollect;
  world->minutes = 30 * 60;
  world->fail = true;
  Await(bank->ResetPiggyBank());
  EXPECT_EQ(record->LastTimeCollect, claimed);
  world->fail = false;
  Await(bank->SyncTimeData());
  EXPECT_EQ(bank->CurrentAmount(), 1000);
}

// Regression: a claim's reset stayed in memory, so after a kill right after
// a claim the bank was full again and paid a second time. The reset time is
// on the device at once.
TEST_F(PiggyBankTest, AResetIsOnTheDeviceAtOnce) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  // The player-data load hands the store the record the game holds.
  Await(Resolve<corbelin::IHandleUserDataServices>()->Save(record, false));
  world->minutes = 30 * 60;
  Await(bank->ResetPiggyBank());
  platform::PreferenceStore reopened(data.Path());
  const std::string stored = reopened.GetString("LD-PiggyBankLocalData");
  ASSERT_FALSE(stored.empty());
  PiggyBankLocalData read;
  read.FromJson(nlohmann::json::parse(stored));
  EXPECT_EQ(read.LastTimeCollect, *world->Reading());
}

TEST_F(PiggyBankTest, TheTimerRunsWhileAnyoneListensAndTheFullCallbackFiresOncePerReset) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  int full = 0;
  int updates = 0;
  bank->AddUpdateProgressionCallback(this, [&] { ++updates; });
  bank->AddCompletedProgressionCallback(this, [&] { ++full; });
  // Registering again keeps one entry; removing a stranger changes nothing.
  bank->AddUpdateProgressionCallback(this, [&] { ++updates; });
  bank->RemoveUpdateProgressionCallback(&full);
  EXPECT_EQ(bank->TotalCallback(), 2);
  EXPECT_TRUE(bank->IsTimerRunning());

  world->minutes = 24 * 60;
  Minute();  // the tick syncs; the bank is known full from this tick on
  EXPECT_EQ(updates, 1);
  Minute();
  Minute();
  EXPECT_EQ(full, 1);
  Await(bank->ResetPiggyBank());
  EXPECT_EQ(bank->CurrentAmount(), 0);
  world->minutes += 24 * 60;
  Minute();
  Minute();
  EXPECT_EQ(full, 2);

  bank->RemoveUpdateProgressionCallback(this);
  bank->RemoveCompletedProgressionCallback(this);
  bank->RemoveCompletedProgressionCallback(this);
  EXPECT_EQ(bank->TotalCallback(), 0);
  EXPECT_FALSE(bank->IsTimerRunning());
  bank->AddUpdateProgressionCallback(this, [] {});
  EXPECT_TRUE(bank->IsTimerRunning());
  bank->RemoveUpdateProgressionCallback(this);
}

TEST_F(PiggyBankTest, OfflineASyncWaitsAndKeepsTheLastValues) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  world->minutes = 6 * 60;
  Await(bank->SyncTimeData());
  world->online = false;
  world->minutes = 12 * 60;
  platform::Task<> sync = bank->SyncTimeData();
  Frame(5);
  EXPECT_FALSE(sync.IsDone());
  EXPECT_EQ(bank->ProgressionPercentCollect(), 25);
  world->online = true;
  Await(sync);
  EXPECT_EQ(bank->ProgressionPercentCollect(), 50);
}

class PiggyBankPopupTest : public PiggyBankTest {
 protected:
  std::shared_ptr<PiggyBankPopupPresenter> OpenPopup() {
    return Await(Resolve<ScreenProvider>()->ShowPopup<PiggyBankPopupPresenter>());
  }
  static void Tap(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnPointerClick(platform::PointerEventData{});
  }
};

TEST_F(PiggyBankPopupTest, AClaimPaysWhatTheBankHoldsOnceAndTheBankShowsEmptyAgain) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  world->minutes = 6 * 60;
  Await(bank->SyncTimeData());
  std::shared_ptr<PiggyBankPopupPresenter> popup = OpenPopup();
  PiggyBankPopupView& view = *popup->View();
  EXPECT_EQ(view.AmountText()->GetText(), "250/1000");
  EXPECT_FALSE(view.ProgressDoneObj()->ActiveSelf());
  EXPECT_TRUE(view.ProgressNotDoneObj()->ActiveSelf());
  EXPECT_FLOAT_EQ(view.ProgressBarFill()->FillAmount(), 0.25F);

  const int before = Coins();
  world->hold = true;
  Tap(view.ClaimButton());
  Tap(view.ClaimButton());
  Tap(view.AdsButton());
  Frame(90);
  // The reset still waits for its world time: one claim was paid.
  EXPECT_EQ(Coins(), before + 250);
  EXPECT_TRUE(ads->shown.empty());
  world->hold = false;
  world->Answer();
  Frame();
  EXPECT_EQ(view.AmountText()->GetText(), "0/1000");
  // Empty: nothing more to claim.
  Tap(view.ClaimButton());
  Frame(90);
  EXPECT_EQ(Coins(), before + 250);
  ExpectNothingUnseen();
}

TEST_F(PiggyBankPopupTest, AFullBankShowsItsFullStateAndTheAdClaimPaysTwiceItsCoins) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  world->minutes = 30 * 60;
  Await(bank->SyncTimeData());
  std::shared_ptr<PiggyBankPopupPresenter> popup = OpenPopup();
  PiggyBankPopupView& view = *popup->View();
  EXPECT_TRUE(view.ProgressDoneObj()->ActiveSelf());
  EXPECT_EQ(view.AmountText()->GetText(), "1000/1000");
  const int before = Coins();
  Tap(view.AdsButton());
  Frame(90);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Piggy_Bank_Claim_X2"});
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(bank->CurrentAmount(), 0);
}

// Offline at the claim, the reset cannot read the time and the bank still
// reads full: reopening the popup must not pay the same bank again, until
// a later tick's reset has stored its time and emptied it.
TEST_F(PiggyBankPopupTest, AClaimWhoseResetCannotReadTheTimeIsNotPaidAgainAfterReopening) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  world->minutes = 30 * 60;
  Await(bank->SyncTimeData());
  std::shared_ptr<PiggyBankPopupPresenter> popup = OpenPopup();
  const int before = Coins();
  world->fail = true;
  Tap(popup->View()->ClaimButton());
  Frame(90);
  ASSERT_EQ(Coins(), before + 1000);
  Tap(popup->View()->CloseButton());
  // Closed once its outro has played and it has let go of the bank.
  ASSERT_TRUE(RunUntil([&] { return bank->TotalCallback() == 0; }));

  popup = OpenPopup();
  PiggyBankPopupView& view = *popup->View();
  EXPECT_EQ(view.AmountText()->GetText(), "1000/1000") << "the time is still unknown";
  Tap(view.ClaimButton());
  Tap(view.AdsButton());
  Frame(90);
  EXPECT_EQ(Coins(), before + 1000);
  EXPECT_TRUE(ads->shown.empty());

  world->fail = false;
  Minute();
  EXPECT_EQ(view.AmountText()->GetText(), "0/1000");
  EXPECT_EQ(record->LastTimeCollect, *world->Reading());
  Tap(view.ClaimButton());
  Frame(90);
  EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(PiggyBankPopupTest, ClosingThePopupEndsItsListeningAndTheWidgetKeepsTheTimer) {
  std::shared_ptr<PiggyBankSystem> bank = Bank();
  bank->AddUpdateProgressionCallback(&world, [] {});
  std::shared_ptr<PiggyBankPopupPresenter> popup = OpenPopup();
  EXPECT_EQ(bank->TotalCallback(), 3);
  Tap(popup->View()->CloseButton());
  RunUntil([&] { return popup->ScreenStatus() == corbelin::ScreenStatus::Closed; });
  // A second release of the same popup changes nothing.
  popup->Dispose();
  EXPECT_EQ(bank->TotalCallback(), 1);
  EXPECT_TRUE(bank->IsTimerRunning());
  bank->RemoveUpdateProgressionCallback(&world);
}

}  // namespace
}  // namespace pellucor
