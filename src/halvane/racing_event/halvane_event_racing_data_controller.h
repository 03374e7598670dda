#pragma once
// The racing event: the player against four simulated rivals over about a
// week. The player's score is the balance of the race currency; the rivals
// advance each time the race is shown, towards a share of the finishing
// score. Dates are device local time. Never saves.
//
// The finishing score starts from the feature settings and follows the
// remote value "racing_event_max_score" after every successful fetch while
// the event is switched on (a remote value of 0 or less keeps the settings'
// one), so the race is never complete before the player has scored, and
// every score ratio is 0, not a division by zero, should it be 0 still.
// Once the race has ended the rivals stay where they are; a rival's gain
// never goes below 0 nor past what it lacks of its target.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "halvane/configs/game_events/game_event_racing_config.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "halvane/racing_event/halvane_event_racing_data.h"
#include "platform/assets/sprite.h"
#include "platform/di/di_container.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/scene/object.h"

namespace corbelin {
class IRemoteConfig;
class ILogService;
}  // namespace corbelin

namespace halvane {

class CountryFlags;
class GameFeaturesSetting;
class HalvaneInventoryDataController;

class HalvaneEventRacingDataController : public IHalvaneControllerData, public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData, platform::IInitializable>;

  static constexpr std::string_view RacingEventMaxScoreKey = "racing_event_max_score";
  static constexpr int TotalRacingPlayer = 5;
  static constexpr std::string_view CountryFlagsAssetKey = "CountryFlags";

  // Built by the container: the record (bound for this class only), the
  // inventory and the signal bus; the remote configuration, the feature
  // settings and the log when bound. The asset service and the object pools
  // are looked up in the container when the flags are first needed.
  static std::shared_ptr<HalvaneEventRacingDataController> Create(platform::DiContainer& container);
  HalvaneEventRacingDataController(std::shared_ptr<HalvaneEventRacingData> record, platform::DiContainer* container,
                                   std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                                   std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<corbelin::IRemoteConfig> remoteConfig,
                                   std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                                   std::shared_ptr<corbelin::ILogService> logService = nullptr);
  ~HalvaneEventRacingDataController() override;

  std::shared_ptr<HalvaneEventRacingData> Record() const { return record_; }

  // Follows the remote finishing score while the event is switched on.
  void Initialize() override;

  // The feature settings' switch of the event.
  bool IsEnabled() const;
  const GameEventRacingConfig& Config() const { return config_; }

  // The flag catalogue, loaded from the asset "CountryFlags" and copied
  // once on first use; null (with an error logged) when it cannot be
  // loaded, and tried again on the next call.
  CountryFlags* GetCountryFlags();

  int RacingScoreMax() const { return racingScoreMax_; }
  int YourOldShowScore() const { return record_->YourOldShowScore; }
  int YourIndex() const { return record_->yourIndex; }
  // The balance of the race currency.
  int YourNewScore() const;
  float RacingMaxProgression() const { return config_.RacingMaxProgressionPercent; }
  const platform::DateTime& StartDate() const { return record_->startDate; }
  // Fixed on first call: the start plus RacingDay less a random 0 to 1.5 days.
  const platform::DateTime& EndDate();
  // Whole seconds from now to the end; negative once it has passed.
  int RemainSecond();
  // score / RacingScoreMax, or 0 while the finishing score is not positive.
  float ScoreRatio(int score) const;

  void UpdateUserOldShowScore();
  // The participant of the slot, created when missing; the player's slot
  // carries the current balance.
  HalvaneRacingPlayerData& GetPlayerData(int playIndex);
  bool IsPlayer(int playerIndex) const { return playerIndex == record_->yourIndex; }
  // Add to the player's or a slot's score; corbelin::KeyNotFoundError for a
  // slot without participant.
  void AddPlayScore(int addedScore);
  void AddScore(int playIndex, int addedScore);
  // The flag of the code; null without a catalogue.
  std::shared_ptr<const platform::Sprite> GetCountryFlagSprite(const std::string& countryCode);

  // Advances every rival; the (old, new) score of each rival's slot.
  std::map<int, std::pair<int, int>> SimulatePlayerScore();
  // The player has reached the (positive) finishing score.
  bool RacingEventComplete() const;

  // KeyNotFoundError for a slot without participant.
  bool ChangeStatusClaimItem(int idPlayer, bool status);
  // Slot -1 is the player's; false for a slot without participant.
  bool GetStatusClaimItem(int idPlayer) const;

 private:
  HalvaneRacingPlayerData& ExistingPlayer(int slot);
  void OnRemoteConfigFetched();
  void LogError(const std::string& message) const;

  std::shared_ptr<HalvaneEventRacingData> record_;
  platform::DiContainer* container_;  // the one that made this controller
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IRemoteConfig> remoteConfig_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  std::shared_ptr<corbelin::ILogService> logService_;
  GameEventRacingConfig config_;
  int racingScoreMax_;
  platform::ObjectRef<CountryFlags> countryFlags_;
  platform::SignalSubscription remoteFetched_;
};

}  // namespace halvane
