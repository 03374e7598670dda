#pragma once
// Binds the analytics service on the project container and declares its
// signals. In this build the service is NoAnalyticServices, bound to
// IAnalyticServices as one cached instance; when the container has the
// preference store, its events are also written to
// NoAnalyticServices::kEventLogFileName beside the store's file (the app's
// data folder). Declares EventTrackedSignal, SetUserIdSignal and
// AdRevenueSignal. Needs the signal bus bound.

#include "platform/di/installer.h"

namespace corbelin {

class AnalyticServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
