/*
 * Turns the stored race record, the inventory balance and the clock into the figures a race screen
 * shows. The player's score is read from the inventory when asked for, while the rivals' scores
 * live in the record and grow by random steps scaled to the time passed. GetPlayerData fills a
 * slot on demand and SimulatePlayerScore moves only slots already filled, so a caller needs the
 * first before the second. The finishing score in racingScoreMax_ feeds the rivals' target, the
 * ratios and the completion test, so a remote fetch shifts all three together.
 */
#include "halvane/racing_event/halvane_event_racing_data_controller.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/region/region_helper.h"
#include "corbelin/utilities/utils/date_time_extensions.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/extension/halvane_extension.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/country_flags/country_flags.h"
#include "platform/core/random.h"
#include "platform/core/random_name_generator.h"
#include "platform/loop/clock.h"
#include "platform/scene/game_object.h"

namespace halvane {
namespace {

// RemainSecond and SimulatePlayerScore both take their time from here, so the count-down and the
// rivals' progress follow the same clock.
platform::DateTime LocalNowOnClock() { return platform::DateTime::LocalNow(platform::CurrentClock()); }

// The result is a reference into the list, or to a static empty string when the list is empty, so
// it never refers to a temporary. The size is passed as the upper bound, which IntRange must
// exclude for the index to stay inside the list.
const std::string& RandomIcon(const std::vector<std::string>& icons) {
  static const std::string none;
  if (icons.empty()) return none;
  return icons[static_cast<std::size_t>(platform::Random::Global().IntRange(0, static_cast<int>(icons.size())))];
}

}  // namespace

std::shared_ptr<HalvaneEventRacingDataController> HalvaneEventRacingDataController::Create(
    platform::DiContainer& container) {
  // The container is kept as a plain pointer for the later lookups in GetCountryFlags, so it has
  // to outlive the controller.
  return std::make_shared<HalvaneEventRacingDataController>(
      container.Resolve<HalvaneEventRacingData>(), &container, container.Resolve<HalvaneInventoryDataController>(),
      container.Resolve<platform::SignalBus>(), container.TryResolve<corbelin::IRemoteConfig>(),
      container.TryResolve<GameFeaturesSetting>(), container.TryResolve<corbelin::ILogService>());
}

// Members initialise in the order of their declaration: config_ reads the gameFeaturesSetting_
// member, as the parameter has been moved from by then, and racingScoreMax_ reads config_.
// Reordering these fields in the header would read them before they are set. Without feature
// settings a default GameEventRacingConfig is used.
HalvaneEventRacingDataController::HalvaneEventRacingDataController(
    std::shared_ptr<HalvaneEventRacingData> record, platform::DiContainer* container,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::IRemoteConfig> remoteConfig,
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting, std::shared_ptr<corbelin::ILogService> logService)
    : record_(std::move(record)),
      container_(container),
      inventoryDataController_(std::move(inventoryDataController)),
      signalBus_(std::move(signalBus)),
      remoteConfig_(std::move(remoteConfig)),
      gameFeaturesSetting_(std::move(gameFeaturesSetting)),
      logService_(std::move(logService)),
      config_(gameFeaturesSetting_ ? gameFeaturesSetting_->RacingConfig() : GameEventRacingConfig{}),
      racingScoreMax_(config_.RacingScoreMax) {}

HalvaneEventRacingDataController::~HalvaneEventRacingDataController() = default;

bool HalvaneEventRacingDataController::IsEnabled() const {
  // Missing feature settings count as switched off.
  return gameFeaturesSetting_ && gameFeaturesSetting_->enableRacingEvent;
}

void HalvaneEventRacingDataController::Initialize() {
  if (!IsEnabled() || !remoteConfig_ || !signalBus_) return;
  if (signalBus_->IsDeclared<corbelin::RemoteConfigFetchedSucceededSignal>()) {
    remoteFetched_ =
        signalBus_->Subscribe<corbelin::RemoteConfigFetchedSucceededSignal>([this] { OnRemoteConfigFetched(); });
  }
  // A fetch that succeeded before this controller was made is not missed.
  if (remoteConfig_->IsConfigFetchedSucceed()) OnRemoteConfigFetched();
}

// Runs from the signal and directly from Initialize, and gives the same result if both happen for
// one fetch. config_ itself is never changed, so the fallback is always the settings' value: with
// 1000 in the settings, a fetch of 500 gives 500, and a later fetch of 0 gives 1000 again, not
// 500.
void HalvaneEventRacingDataController::OnRemoteConfigFetched() {
  const int fetched =
      remoteConfig_->GetRemoteConfigIntValue(std::string(RacingEventMaxScoreKey), config_.RacingScoreMax);
  racingScoreMax_ = fetched > 0 ? fetched : config_.RacingScoreMax;
}

void HalvaneEventRacingDataController::LogError(const std::string& message) const {
  if (logService_) logService_->Error(message);
}

// Goes from the asset to its CountryFlags component and then to a copy, taken from the object pool
// when one is bound and instantiated otherwise. Only the copy is remembered; each failing path
// returns before countryFlags_ is set, which is what lets the next call try again.
CountryFlags* HalvaneEventRacingDataController::GetCountryFlags() {
  if (CountryFlags* flags = countryFlags_.Get()) return flags;
  const std::shared_ptr<corbelin::IGameAssets> assets =
      container_ ? container_->TryResolve<corbelin::IGameAssets>() : nullptr;
  if (!assets) {
    LogError("The racing event has no asset service to load its country flags");
    return nullptr;
  }
  platform::GameObject* loaded = assets->ForceLoadAsset<platform::GameObject>(std::string(CountryFlagsAssetKey));
  CountryFlags* catalogue = loaded ? loaded->GetComponent<CountryFlags>() : nullptr;
  if (!catalogue) {
    LogError("The racing event could not load its country flags \"" + std::string(CountryFlagsAssetKey) + "\"");
    return nullptr;
  }
  const std::shared_ptr<corbelin::ObjectPoolManager> pools =
      container_ ? container_->TryResolve<corbelin::ObjectPoolManager>() : nullptr;
  CountryFlags* copy = nullptr;
  if (pools) {
    copy = pools->Spawn(catalogue);
  } else {
    copy = platform::Instantiate(catalogue->GetGameObject(), nullptr, false).GetComponent<CountryFlags>();
  }
  countryFlags_ = copy;
  return copy;
}

int HalvaneEventRacingDataController::YourNewScore() const {
  return inventoryDataController_->GetCurrencyValue(config_.RacingCurrency);
}

const platform::DateTime& HalvaneEventRacingDataController::EndDate() {
  // A default DateTime marks an end not chosen yet. The random part is drawn once and the result
  // stored in the record, so later calls agree with each other. With a RacingDay of 7 and a draw
  // of 0.5 the race lasts 6.5 days from its start.
  if (record_->endDate == platform::DateTime()) {
    const float shortening = platform::Random::Global().FloatRange(0.0F, 1.5F);
    const std::chrono::duration<double, std::ratio<86400>> length(static_cast<double>(config_.RacingDay) -
                                                                  static_cast<double>(shortening));
    const platform::DateTime& start = record_->startDate;
    record_->endDate = platform::DateTime::FromWall(
        start.Wall() + std::chrono::duration_cast<platform::DateTime::Ticks>(length), start.Kind(), start.Offset());
  }
  return record_->endDate;
}

int HalvaneEventRacingDataController::RemainSecond() {
  const double seconds = corbelin::DateTimeExtensions::WallSecondsBetween(LocalNowOnClock(), EndDate());
  // The clamp comes before the cast because converting a double outside the range of int is
  // undefined. Truncation goes towards zero: 59.9 seconds left gives 59, and half a second past
  // the end gives 0, not -1.
  return static_cast<int>(std::clamp(std::trunc(seconds), -2147483648.0, 2147483647.0));
}

float HalvaneEventRacingDataController::ScoreRatio(int score) const {
  if (racingScoreMax_ <= 0) return 0.0F;
  // Both sides become float first, since an integer division would drop the fraction: 50 of 200 is
  // 0.25. The ratio is not capped, so a score above the finishing score gives more than 1.
  return static_cast<float>(score) / static_cast<float>(racingScoreMax_);
}

// Overwrites the previous value, so a caller that wants to animate from the old score must read
// YourOldShowScore first.
void HalvaneEventRacingDataController::UpdateUserOldShowScore() { record_->YourOldShowScore = YourNewScore(); }

// Name, country and icon are drawn when the slot is first asked for and then kept in the record,
// so a rival stays the same on later calls. The slot number is not range checked: any new number
// adds a participant. The returned reference points into a std::map and stays valid while other
// slots are added.
HalvaneRacingPlayerData& HalvaneEventRacingDataController::GetPlayerData(int playIndex) {
  auto& players = record_->playerIndexToData;
  auto it = players.find(playIndex);
  if (it == players.end()) {
    HalvaneRacingPlayerData created;
    if (IsPlayer(playIndex)) {
      created.Name = "You";
      created.CountryCode = corbelin::RegionHelper::GetCountryCodeByDeviceLang();
    } else {
      // Kinds run from 1 to kRegionKinds, hence the + 1 on the upper bound. The country is drawn
      // separately from the name, so the two need not match.
      const int kind = platform::Random::Global().IntRange(1, platform::RandomNameGenerator::kRegionKinds + 1);
      created.Name = platform::RandomNameGenerator::GetRandomName(kind);
      CountryFlags* flags = GetCountryFlags();
      created.CountryCode =
          flags ? flags->RandomCountryCode() : std::string(corbelin::RegionHelper::COUNTRY_CODE_DEFAULT);
    }
    created.IconAddressable = RandomIcon(config_.IconAddressableSet);
    it = players.emplace(playIndex, std::move(created)).first;
  }
  HalvaneRacingPlayerData& player = it->second;
  // Covers participants stored without an icon, including those created while the icon list was
  // empty.
  if (HalvaneExtension::IsNullOrEmpty(player.IconAddressable)) {
    player.IconAddressable = RandomIcon(config_.IconAddressableSet);
  }
  // The inventory is the source of the player's score; the stored copy is refreshed from it on
  // every call for that slot.
  if (IsPlayer(playIndex)) player.Score = YourNewScore();
  return player;
}

// Uses find and throws, because operator[] on the map would quietly add a nameless participant.
HalvaneRacingPlayerData& HalvaneEventRacingDataController::ExistingPlayer(int slot) {
  auto it = record_->playerIndexToData.find(slot);
  if (it == record_->playerIndexToData.end()) throw corbelin::KeyNotFoundError(std::to_string(slot));
  return it->second;
}

void HalvaneEventRacingDataController::AddPlayScore(int addedScore) { AddScore(record_->yourIndex, addedScore); }

void HalvaneEventRacingDataController::AddScore(int playIndex, int addedScore) {
  ExistingPlayer(playIndex).Score += addedScore;
}

std::shared_ptr<const platform::Sprite> HalvaneEventRacingDataController::GetCountryFlagSprite(
    const std::string& countryCode) {
  CountryFlags* flags = GetCountryFlags();
  return flags ? flags->GetFlag(countryCode) : nullptr;
}

// A rival gains its gap to the target times elapsed / remaining, times a random factor. With a
// finishing score of 1000 and a share of 0.5 the target is 500; a rival at 100 has a gap of 400,
// one day elapsed with four remaining gives a step of 100, and a factor of 0.5 adds 50, so it
// moves to 150.
std::map<int, std::pair<int, int>> HalvaneEventRacingDataController::SimulatePlayerScore() {
  const float target = config_.RacingMaxProgressionPercent * static_cast<float>(racingScoreMax_);
  const platform::DateTime now = LocalNowOnClock();
  const platform::DateTime& end = EndDate();
  const double elapsed = corbelin::DateTimeExtensions::WallSecondsBetween(record_->lastRandomTime, now);
  const double remaining = corbelin::DateTimeExtensions::WallSecondsBetween(now, end);
  std::map<int, std::pair<int, int>> changes;
  for (auto& [slot, player] : record_->playerIndexToData) {
    if (IsPlayer(slot)) continue;
    const float gap = target - static_cast<float>(player.Score);
    int added = 0;
    // After the end (or with the clock set back) nobody moves.
    if (remaining > 0.0 && elapsed > 0.0 && gap > 0.0F) {
      const double room = std::floor(static_cast<double>(gap));
      // Close to the end elapsed / remaining can exceed 1, so the step is held to the whole points
      // still lacking.
      const double step = std::min(std::trunc((elapsed / remaining) * static_cast<double>(gap)), room);
      const double factor = static_cast<double>(platform::Random::Global().FloatRange(0.3F, 1.1F));
      // The factor can exceed 1, so a second limit is needed: with a gap of 10.4 the room is 10,
      // and a step of 10 times 1.1 truncates to 11 and is cut back to 10.
      added = static_cast<int>(std::clamp(std::trunc(step * factor), 0.0, room));
    }
    // Recorded before the score changes, so the pair holds old and new. Rivals that gain nothing
    // are listed too, with equal values.
    changes[slot] = {player.Score, player.Score + added};
    player.Score += added;
  }
  // Stored even when nobody moved, so the same stretch of time is not counted twice, and after the
  // clock is set back the next step is measured from the new, earlier time.
  record_->lastRandomTime = now;
  return changes;
}

// Follows the live balance, so the answer turns false again if the balance drops below the
// finishing score.
bool HalvaneEventRacingDataController::RacingEventComplete() const {
  return racingScoreMax_ > 0 && YourNewScore() >= racingScoreMax_;
}

// Expects a real slot number; the -1 that GetStatusClaimItem accepts for the player is not
// translated here.
bool HalvaneEventRacingDataController::ChangeStatusClaimItem(int idPlayer, bool status) {
  ExistingPlayer(idPlayer).IsClaimItem = status;
  return status;
}

bool HalvaneEventRacingDataController::GetStatusClaimItem(int idPlayer) const {
  const auto& players = record_->playerIndexToData;
  if (players.empty()) return false;
  const int slot = idPlayer == -1 ? record_->yourIndex : idPlayer;
  const auto it = players.find(slot);
  return it != players.end() && it->second.IsClaimItem;
}

}  // namespace halvane
