#pragma once
// A small world for the ad and analytics services: a frame loop on a manual
// clock, a signal bus that declares every ad and analytics signal and keeps
// a log of the ad signals fired ("RewardedAdClosedSignal(revive)"), a
// recording log service, a recording analytics service and third-party
// configurations made from JSON.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "platform/di/signal_bus.h"
#include "platform/di/type_name.h"
#include "platform/engine.h"
#include "support/log_services.h"

namespace corbelin::testing {

using test_support::RecordingLogService;

// Keeps every tracked event, in order.
class RecordingAnalytics final : public IAnalyticServices {
 public:
  corbelin::UserProperties& UserProperties() override { return properties_; }
  void Start() override { started = true; }
  void Track(std::shared_ptr<const IEvent> trackedEvent) override { tracked.push_back(std::move(trackedEvent)); }

  template <class E>
  std::vector<const E*> Of() const {
    std::vector<const E*> found;
    for (const auto& event : tracked) {
      if (const auto* e = dynamic_cast<const E*>(event.get())) found.push_back(e);
    }
    return found;
  }

  std::vector<std::shared_ptr<const IEvent>> tracked;
  bool started = false;

 private:
  corbelin::UserProperties properties_;
};

// A third-party configuration from the JSON of its advertising settings.
inline std::shared_ptr<ThirdPartiesConfig> MakeThirdParties(const nlohmann::json& adSettings) {
  auto config = std::make_shared<ThirdPartiesConfig>();
  from_json(nlohmann::json{{"mAdvertisingSettings", adSettings}}, *config);
  return config;
}

// {"keys": [...], "values": [...]} of placement names to Android ids.
inline nlohmann::json PlacementIds(const std::vector<std::pair<std::string, std::string>>& ids) {
  nlohmann::json keys = nlohmann::json::array();
  nlohmann::json values = nlohmann::json::array();
  for (const auto& [placement, id] : ids) {
    keys.push_back({{"mName", placement}});
    values.push_back({{"mIosId", ""}, {"mAndroidId", id}});
  }
  return {{"keys", keys}, {"values", values}};
}

// {"keys": [...], "values": [...]} of MREC positions to Android ids.
inline nlohmann::json PositionIds(const std::vector<std::pair<int, std::string>>& ids) {
  nlohmann::json keys = nlohmann::json::array();
  nlohmann::json values = nlohmann::json::array();
  for (const auto& [position, id] : ids) {
    keys.push_back(position);
    values.push_back({{"mIosId", ""}, {"mAndroidId", id}});
  }
  return {{"keys", keys}, {"values", values}};
}

inline nlohmann::json Id(const std::string& androidId) { return {{"mIosId", ""}, {"mAndroidId", androidId}}; }

class AdTestWorld {
 public:
  AdTestWorld() {
    DeclareAndHear(AdSignalTypes{});
    bus->DeclareSignal<AppStateChangeSignal>();
    bus->DeclareSignal<AdRevenueSignal>();
    bus->DeclareSignal<EventTrackedSignal>();
    bus->DeclareSignal<SetUserIdSignal>();
    bus->DeclareSignal<RemoteConfigFetchedSucceededSignal>();
    revenue_ = bus->Subscribe<AdRevenueSignal>([this](const AdRevenueSignal& s) { revenues.push_back(s.AdsRevenueEvent); });
  }

  void Frames(int count = 1) { engine.loop.StepFrames(count, 1.0 / 60); }
  // Steps frames of 0.1 s until `seconds` of game time have passed.
  void Seconds(double seconds) {
    const int frames = static_cast<int>(seconds * 10 + 0.5);
    engine.loop.StepFrames(frames, 0.1);
  }

  // The signals heard since the last call, and forgets them.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::vector<std::string> heard;
  std::vector<AdsRevenueEvent> revenues;

 private:
  template <class... Signals>
  void DeclareAndHear(AdSignalList<Signals...>) {
    (bus->DeclareSignal<Signals>(), ...);
    (hearing_.push_back(bus->Subscribe<Signals>([this](const Signals& s) {
       heard.push_back(platform::TypeName<Signals>() + "(" + s.Placement + ")");
     })),
     ...);
  }

  std::vector<platform::SignalSubscription> hearing_;
  platform::SignalSubscription revenue_;
};

}  // namespace corbelin::testing
