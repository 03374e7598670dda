#pragma once
// The common analytics events of the service layer. Each goes out under the
// snake case of its class name (GameLaunched as game_launched) with its
// fields as parameters, unless a tracker renames or drops it.

#include <string>
#include <string_view>
#include <utility>

#include "corbelin_services/analytics/i_event.h"

namespace corbelin {

// The app has started; tracked once by the analytics service's start.
class GameLaunched : public Event<GameLaunched> {
 public:
  static constexpr std::string_view kTypeName = "GameLaunched";
  GameLaunched() = default;
  GameLaunched(std::string installId, bool firstLaunch) : InstallId(std::move(installId)), FirstLaunch(firstLaunch) {}
  EventFields Fields() const override { return {{"InstallId", InstallId}, {"FirstLaunch", FirstLaunch}}; }

  std::string InstallId;
  bool FirstLaunch = false;
};

// A session began (the app's start, or a return after a long absence).
class SessionStarted : public Event<SessionStarted, GameLaunched> {
 public:
  static constexpr std::string_view kTypeName = "SessionStarted";
  SessionStarted() = default;
  SessionStarted(std::string installId, bool firstLaunch) {
    InstallId = std::move(installId);
    FirstLaunch = firstLaunch;
  }
};

class FocusIn : public Event<FocusIn> {
 public:
  static constexpr std::string_view kTypeName = "FocusIn";
};

class FocusOut : public Event<FocusOut> {
 public:
  static constexpr std::string_view kTypeName = "FocusOut";
};

// Sent every 30 seconds of a session.
class Heartbeat : public Event<Heartbeat> {
 public:
  static constexpr std::string_view kTypeName = "Heartbeat";
};

class LocationChange : public Event<LocationChange> {
 public:
  static constexpr std::string_view kTypeName = "LocationChange";
  EventFields Fields() const override { return {{"LocationNext", LocationNext}, {"LocationPrev", LocationPrev}}; }

  std::string LocationNext;
  std::string LocationPrev;
};

// [SECTION] Service life-cycle events (nothing sends them yet)

class ServiceStatus : public Event<ServiceStatus> {
 public:
  static constexpr std::string_view kTypeName = "ServiceStatus";
  EventFields Fields() const override { return {{"ServiceName", ServiceName}}; }

  std::string ServiceName;
};

class ServiceWillInit : public Event<ServiceWillInit, ServiceStatus> {
 public:
  static constexpr std::string_view kTypeName = "ServiceWillInit";
};

class ServiceDidInit : public Event<ServiceDidInit, ServiceStatus> {
 public:
  static constexpr std::string_view kTypeName = "ServiceDidInit";
};

class ServiceFailedInit : public Event<ServiceFailedInit, ServiceStatus> {
 public:
  static constexpr std::string_view kTypeName = "ServiceFailedInit";
  EventFields Fields() const override { return {{"ServiceName", ServiceName}, {"Error", Error}}; }

  std::string Error;
};

// [SECTION] Names a customization table may refer to (nothing sends them yet)

#define CORBELIN_EMPTY_EVENT(Name)                       \
  class Name : public Event<Name> {                      \
   public:                                               \
    static constexpr std::string_view kTypeName = #Name; \
  };

CORBELIN_EMPTY_EVENT(BannerShown)
CORBELIN_EMPTY_EVENT(CreditUpdated)
CORBELIN_EMPTY_EVENT(GamePlaySessionStarted)
CORBELIN_EMPTY_EVENT(GameQuited)
CORBELIN_EMPTY_EVENT(GameStarted)
CORBELIN_EMPTY_EVENT(ItemReceived)
CORBELIN_EMPTY_EVENT(LevelUp)
CORBELIN_EMPTY_EVENT(LoginCompleted)
CORBELIN_EMPTY_EVENT(LogoutCompleted)
CORBELIN_EMPTY_EVENT(PopupShown)

#undef CORBELIN_EMPTY_EVENT

// The source ids of ad-revenue reports and the options of an attribution
// SDK's data residency and address strategy. The revenue code writes the
// same texts itself; nothing reads this yet.
struct AdRevenueConstants {
  static constexpr std::string_view ARSourceAppLovinMAX = "applovin_max_sdk";
  static constexpr std::string_view ARSourceAdMob = "admob_sdk";
  static constexpr std::string_view ARSourceIronSource = "ironsource_sdk";
  // The game engine maker's own ad network.
  static constexpr std::string_view ARSourceEngineAds = "engine_ads_sdk";

  enum class DataResidency { Default, US, EU };
  enum class UrlStrategy { Default, Custom };
};

}  // namespace corbelin
