#pragma once
// Binds the analytics service on the project container and declares its
// signals (EventTrackedSignal, SetUserIdSignal, AdRevenueSignal). Needs the
// signal bus.
//
// With the third-party services on (see third_parties_config.h), in order:
// AnalyticConfig, the VardoConfig entry of that class (an empty one, after
// the configuration's own report, when it has none); IAnalyticServices as
// AnalyticServices; DeviceInfo (over the preference store); a
// SessionController on an object of its own, created at start-up; every
// tracker of TrackerFamily, created at start-up; a default, empty
// AnalyticsEventCustomizationConfig; and the two back ends' SDKs unless
// they are bound, recording to NoAnalyticServices::kEventLogFileName in the
// preference store's folder (the app's data folder).
//
// Otherwise IAnalyticServices is NoAnalyticServices, which writes each event
// to that same file.

#include "platform/di/installer.h"

namespace corbelin {

class AnalyticServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
