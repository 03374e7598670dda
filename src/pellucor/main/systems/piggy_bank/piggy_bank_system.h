#pragma once
// The piggy bank: it fills with coins from empty at its last claim to full
// after TotalHoursToCollectPiggyBank hours of world time (the internet time
// service, never the device clock), and a claim empties it again.
//
// Listeners of two kinds (the bank's values were recomputed; the bank became
// full) are kept per owner: adding the same owner twice keeps one entry and
// removing an owner that is not registered does nothing. While at least one
// listener is registered a one-minute timer (real time) re-reads the world
// time; the full callback runs at most once between two resets.
//
// A world-time reading that fails changes nothing: a sync keeps the last
// values, and a reset keeps the stored LastTimeCollect and is tried again at
// the next timer tick. Until its first reset has succeeded the bank reads
// as empty. From the start of a reset until it has stored its time
// IsResetting() is true (also between the retries of a reset whose
// reading failed), so that claim buttons refuse a second claim of a bank
// that is only shown full because its reset could not read the time.
//
// Container: bound once in the main scene, made on first use.

#include <functional>
#include <map>
#include <memory>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/services/internet_service.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class PiggyBankSystem {
 public:
  // Identifies a listener; callers pass their own address.
  using ListenerOwner = const void*;

  using Inject = platform::Inject<PiggyBankLocalData, halvane::IInternetService, GameplayMiscParamBlueprint,
                                  corbelin::IHandleUserDataServices>;
  // Starts a sync and, when the bank was never reset, a reset. The
  // player-data store (when given) gets each reset at once.
  PiggyBankSystem(std::shared_ptr<PiggyBankLocalData> piggyBankLocalData,
                  std::shared_ptr<halvane::IInternetService> internetService,
                  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr);
  ~PiggyBankSystem();
  PiggyBankSystem(const PiggyBankSystem&) = delete;
  PiggyBankSystem& operator=(const PiggyBankSystem&) = delete;

  // Waits until the device is online, reads the world time and recomputes
  // the fill, its percent (halves to the even neighbour) and the coins held.
  platform::Task<> SyncTimeData();
  // Stores the world time as LastTimeCollect (written to the device at once:
  // a claimed bank stays emptied after a kill), re-arms the full callback,
  // syncs and tells the update listeners.
  platform::Task<> ResetPiggyBank();

  int GetPiggyBankCapacity() const;
  // The fill from 0 to 1, never below 0.
  float ProgressionCollectValue() const { return progressionCollectValue_ > 0.0F ? progressionCollectValue_ : 0.0F; }
  int ProgressionPercentCollect() const { return progressionPercentCollect_ < 0 ? 0 : progressionPercentCollect_; }
  // Coins in the bank now.
  int CurrentAmount() const { return currentAmount_ < 0 ? 0 : currentAmount_; }
  bool IsFull() const { return ProgressionPercentCollect() == 100; }
  bool IsResetting() const { return resetsInFlight_ > 0 || resetPending_; }

  void AddUpdateProgressionCallback(ListenerOwner owner, std::function<void()> action);
  void AddCompletedProgressionCallback(ListenerOwner owner, std::function<void()> action);
  void RemoveUpdateProgressionCallback(ListenerOwner owner);
  void RemoveCompletedProgressionCallback(ListenerOwner owner);
  // Listeners of both kinds together.
  int TotalCallback() const { return static_cast<int>(updateListeners_.size() + completedListeners_.size()); }
  bool IsTimerRunning() const { return updateProgressionDisposable_.Active(); }

 private:
  void InitPiggyBankLastTime();
  platform::Task<> SetProgressCollectAsync();
  platform::Task<> UpdateProgression();
  void CheckCompleteProgression();
  void OnTick();
  void OnListenersChanged();
  void InitIntervalUpdateProgression();
  void DisposeIntervalUpdateProgression();
  static void Invoke(const std::map<ListenerOwner, std::function<void()>>& listeners);

  std::shared_ptr<PiggyBankLocalData> piggyBankLocalData_;
  std::shared_ptr<halvane::IInternetService> internetService_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  float progressionCollectValue_ = 0.0F;
  int progressionPercentCollect_ = 0;
  int currentAmount_ = 0;
  std::map<ListenerOwner, std::function<void()>> updateListeners_;
  std::map<ListenerOwner, std::function<void()>> completedListeners_;
  platform::Subscription updateProgressionDisposable_;
  bool isInvokeCompletedProgression_ = false;
  bool resetPending_ = false;
  int resetsInFlight_ = 0;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
