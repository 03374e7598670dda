/*
 * Derives the bank's fill, percent and coins from the hours between the stored claim time and the
 * world time. Construction, the one-minute timer and the callers all go through SyncTimeData(),
 * which first lets SetProgressCollectAsync() set the fill and then computes the other two from it.
 * A reset stores a new claim time and runs the same sync. The work is done in coroutines that can
 * outlive the system, so each takes an alive token and checks it after a wait before touching
 * members.
 */
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "corbelin/utilities/user_data/save_change.h"
#include "platform/reactive/frame_streams.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

constexpr double kTimerPeriodSeconds = 60.0;
constexpr std::string_view kOwnerName = "PiggyBankSystem";

// Hours from `from` to `to`; none when either has no instant (never set).
std::optional<float> HoursBetween(const platform::DateTime& from, const platform::DateTime& to) {
  const std::optional<platform::SystemTime> start = from.Instant();
  const std::optional<platform::SystemTime> end = to.Instant();
  if (!start || !end) return std::nullopt;
  const std::chrono::duration<double, std::ratio<3600>> hours = *end - *start;
  return static_cast<float>(hours.count());
}

}  // namespace

PiggyBankSystem::PiggyBankSystem(std::shared_ptr<PiggyBankLocalData> piggyBankLocalData,
                                 std::shared_ptr<halvane::IInternetService> internetService,
                                 std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                                 std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : piggyBankLocalData_(std::move(piggyBankLocalData)),
      internetService_(std::move(internetService)),
      gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
      userDataServices_(std::move(userDataServices)) {
  // Called from the body, when all members exist: the tasks it starts take a token from alive_,
  // which is declared last.
  InitPiggyBankLastTime();
}

// The timer's observer holds a plain this, so the subscription must not outlive the system.
PiggyBankSystem::~PiggyBankSystem() { DisposeIntervalUpdateProgression(); }

void PiggyBankSystem::InitPiggyBankLastTime() {
  SyncTimeData().Forget();
  // A default DateTime marks a bank that was never reset; its first reset gives it a time to count
  // from.
  if (piggyBankLocalData_->LastTimeCollect == platform::DateTime()) ResetPiggyBank().Forget();
}

int PiggyBankSystem::GetPiggyBankCapacity() const { return gameplayMiscParamBlueprint_->PiggyBankCapacity; }

platform::Task<> PiggyBankSystem::SetProgressCollectAsync() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  // The wait uses this copy rather than the member, so the service stays valid even if the system
  // is destroyed meanwhile.
  const std::shared_ptr<halvane::IInternetService> internet = internetService_;
  auto online = [internet] { return internet->IsInternetAvailable(); };
  co_await platform::WaitUntil(online);
  platform::ThrowIfEnded(alive, kOwnerName);
  const std::optional<platform::DateTime> now = co_await internet->GetCurrentUTCTimeAsync();
  platform::ThrowIfEnded(alive, kOwnerName);
  // A failed reading keeps the values as they are.
  if (!now) co_return;
  const std::optional<float> hours = HoursBetween(piggyBankLocalData_->LastTimeCollect, *now);
  if (!hours) {
    // Never reset yet: the bank starts empty once its reset gets a time.
    progressionCollectValue_ = 0.0F;
    co_return;
  }
  const int total = gameplayMiscParamBlueprint_->TotalHoursToCollectPiggyBank;
  // With a total of 8 hours, 2 hours give 0.25 and 8 or more give 1. A total of zero or less
  // counts as full, which also keeps the division below away from zero. A claim time later than
  // now gives a negative fill, which the getter shows as 0.
  if (total <= 0 || *hours >= static_cast<float>(total)) {
    progressionCollectValue_ = 1.0F;
  } else {
    progressionCollectValue_ = *hours / static_cast<float>(total);
  }
}

platform::Task<> PiggyBankSystem::SyncTimeData() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await SetProgressCollectAsync();
  platform::ThrowIfEnded(alive, kOwnerName);
  // The default rounding mode sends halves to the even neighbour.
  const double percent = static_cast<double>(ProgressionCollectValue() * 100.0F);
  // A fill of 0.125 is 12.5 percent and becomes 12.
  progressionPercentCollect_ = static_cast<int>(std::nearbyint(percent));
  // The cast drops the fraction, so only whole coins count: 0.25 of a capacity of 50 is 12.5 and
  // gives 12.
  currentAmount_ = static_cast<int>(ProgressionCollectValue() * static_cast<float>(GetPiggyBankCapacity()));
}

platform::Task<> PiggyBankSystem::UpdateProgression() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await SyncTimeData();
  platform::ThrowIfEnded(alive, kOwnerName);
  Invoke(updateListeners_);
}

platform::Task<> PiggyBankSystem::ResetPiggyBank() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<halvane::IInternetService> internet = internetService_;
  // A count rather than a flag, because resets can overlap, for instance the constructor's and a
  // claim's. It stays raised through the sync below, so IsResetting() holds until the new values
  // are in.
  ++resetsInFlight_;
  bool stored = false;
  try {
    const std::optional<platform::DateTime> now = co_await internet->GetCurrentUTCTimeAsync();
    platform::ThrowIfEnded(alive, kOwnerName);
    if (now) {
      piggyBankLocalData_->LastTimeCollect = *now;
      corbelin::SaveChangeNow(userDataServices_, nullptr, "the piggy bank's reset");
      // Re-armed only once a new claim time is stored; a failed reading leaves the full callback
      // as it was.
      isInvokeCompletedProgression_ = false;
      stored = true;
      co_await SyncTimeData();
      platform::ThrowIfEnded(alive, kOwnerName);
    }
  } catch (...) {
    // If the system has ended, its members are gone and only the token may be read.
    if (*alive) --resetsInFlight_;
    throw;
  }
  --resetsInFlight_;
  // Without a reading the last claim's time stays; the timer tries again.
  resetPending_ = !stored;
  // Runs last, so listeners see the emptied bank and IsResetting() is already false unless another
  // reset is in flight.
  if (stored) Invoke(updateListeners_);
}

void PiggyBankSystem::CheckCompleteProgression() {
  if (isInvokeCompletedProgression_ || progressionPercentCollect_ != 100) return;
  isInvokeCompletedProgression_ = true;
  Invoke(completedListeners_);
}

void PiggyBankSystem::OnTick() {
  // Retries only when no reset is running, so a slow reading does not pile up resets at every
  // tick.
  if (resetPending_ && resetsInFlight_ == 0) {
    ResetPiggyBank().Forget();
  } else {
    UpdateProgression().Forget();
  }
  // Looks at the percent as it stands now; if the update started above is still waiting, a fill
  // that has just become full is reported at a later tick.
  CheckCompleteProgression();
}

void PiggyBankSystem::Invoke(const std::map<ListenerOwner, std::function<void()>>& listeners) {
  // A listener may add or remove listeners while it runs.
  std::vector<std::function<void()>> snapshot;
  // A listener removed during the run is therefore still called in this round, and one added waits
  // for the next.
  for (const auto& entry : listeners) snapshot.push_back(entry.second);
  for (const auto& action : snapshot) {
    if (action) action();
  }
}

void PiggyBankSystem::AddUpdateProgressionCallback(ListenerOwner owner, std::function<void()> action) {
  // A second add by the same owner replaces its action.
  updateListeners_[owner] = std::move(action);
  OnListenersChanged();
}

void PiggyBankSystem::AddCompletedProgressionCallback(ListenerOwner owner, std::function<void()> action) {
  completedListeners_[owner] = std::move(action);
  OnListenersChanged();
}

void PiggyBankSystem::RemoveUpdateProgressionCallback(ListenerOwner owner) {
  updateListeners_.erase(owner);
  OnListenersChanged();
}

void PiggyBankSystem::RemoveCompletedProgressionCallback(ListenerOwner owner) {
  completedListeners_.erase(owner);
  OnListenersChanged();
}

void PiggyBankSystem::OnListenersChanged() {
  if (TotalCallback() == 0) {
    // The last listener to leave stops the timer. Adding one while it runs does not restart the
    // current minute.
    DisposeIntervalUpdateProgression();
  } else if (!IsTimerRunning()) {
    InitIntervalUpdateProgression();
  }
}

void PiggyBankSystem::InitIntervalUpdateProgression() {
  updateProgressionDisposable_ = platform::Interval(kTimerPeriodSeconds, false).Subscribe(
      platform::Observer<std::int64_t>{[this](const std::int64_t&) { OnTick(); }, {}});
}

void PiggyBankSystem::DisposeIntervalUpdateProgression() { updateProgressionDisposable_.Dispose(); }

}  // namespace pellucor
