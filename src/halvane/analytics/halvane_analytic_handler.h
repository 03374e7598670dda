#pragma once
// HalvaneAnalyticHandler: where the template's signals become analytics. It
// starts the analytics service, listens to the level, currency, tutorial and
// screen signals and the whole ad signal family, asks the one bound event
// factory for the matching event and tracks it, and keeps the template's
// user properties up to date (each written before the events of the same
// signal). It also tracks events of its own: "Enter<Screen>" per opened
// screen, "play_level_<n>" for the first 50 levels, and per-placement
// eligibility and display events of interstitial and rewarded ads.
//
// Levels below 1 (the coloring game's end of a level carries level 0) are
// not levels of the player's level data: their end tracks nothing and
// creates no level record. The ad totals are the watched counts of the
// player's ads record.
//
// App-wide; main thread; every handler runs inside the firing of its signal.

#include <memory>
#include <vector>

#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/analytics/i_analytic_event_factory.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "halvane/signals/tutorial_completion_signal.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace halvane {

class HalvaneAnalyticHandler : public platform::IInitializable, public platform::IDisposable {
 public:
  using Inject = platform::Inject<platform::SignalSink, corbelin::IAnalyticServices,
                                  std::vector<std::shared_ptr<IAnalyticEventFactory>>, HalvaneLevelDataController,
                                  HalvaneInventoryDataController, HalvaneDailyRewardController,
                                  HalvaneAdsController>;
  using Interfaces = platform::Contracts<platform::IInitializable, platform::IDisposable>;

  // The levels whose start also tracks "play_level_<n>".
  static constexpr int kMaxPlayLevelEvent = 50;

  // Throws std::runtime_error unless exactly one factory is given.
  HalvaneAnalyticHandler(std::shared_ptr<platform::SignalSink> signalBus,
                         std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                         std::vector<std::shared_ptr<IAnalyticEventFactory>> analyticEventFactories,
                         std::shared_ptr<HalvaneLevelDataController> levelDataController,
                         std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                         std::shared_ptr<HalvaneDailyRewardController> dailyRewardController,
                         std::shared_ptr<HalvaneAdsController> adsController);

  // Starts the analytics service, subscribes every handler, then writes the
  // days played since the app's first open.
  void Initialize() override;
  void Dispose() override;

  // Refreshes the factories' properties, then tracks `trackedEvent` unless it
  // is a custom event without a name.
  void Track(const AnalyticEvent& trackedEvent);

  // "Enter" and the presenter's class name without "Screen", "Popup" and
  // "Presenter" (HomeScreenPresenter gives EnterHome).
  static std::string EnterEventName(const std::string& presenterClassName);

 private:
  template <class Signal, class Handler>
  void On(Handler handler);
  // Tracks the factory's event for the signal's placement (or, for the
  // app-open signals, without it) on every fire of Signal.
  template <class Signal>
  void TrackOn(AnalyticEvent (IAnalyticEventFactory::*make)(const std::string&));
  template <class Signal>
  void TrackOn(AnalyticEvent (IAnalyticEventFactory::*make)());
  // Runs `step` with each factory (there is one).
  template <class Step>
  void ForEachFactory(Step step);
  void SetProperty(const std::string& name, nlohmann::json value);
  int CurrentLevel();

  void OnLevelStarted(const LevelStartedSignal& signal);
  void OnLevelEnded(const LevelEndedSignal& signal);
  void OnUpdateCurrency(const OnUpdateCurrencySignal& signal);
  void OnScreenShow(const corbelin::ScreenShowSignal& signal);
  void SubscribeAdSignals();

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::vector<std::shared_ptr<IAnalyticEventFactory>> analyticEventFactories_;
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<HalvaneDailyRewardController> dailyRewardController_;
  std::shared_ptr<HalvaneAdsController> adsController_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace halvane
