#pragma once
// Turns the application's pause, resume and quit into signals, and saves all
// player data when the app leaves the foreground or quits.

#include <memory>

#include "corbelin/utilities/application/application_signals.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/clock.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"

namespace corbelin {

class MinimizeAppService : public platform::Behaviour {
 public:
  using InjectMethod =
      platform::Inject<platform::SignalBus, IHandleUserDataServices, ILogService>;
  void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<IHandleUserDataServices> handleUserDataServices,
                 std::shared_ptr<ILogService> logService);

  MinimizeAppService();

  // The engine's callbacks; public so the app and tests can drive them.
  void OnApplicationPause(bool pauseStatus);
  void OnApplicationQuit();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartSave();

  std::shared_ptr<platform::SignalBus> signalBus;
  std::shared_ptr<IHandleUserDataServices> handleUserDataServices;
  std::shared_ptr<ILogService> logService_;
  ApplicationPauseSignal applicationPauseSignal;
  ApplicationQuitSignal applicationQuitSignal;
  UpdateTimeAfterFocusSignal updateTimeAfterFocusSignal;
  platform::SystemTime timeBeforeAppPause;
  platform::Subscription pauseSubscription_;
  platform::Subscription quitSubscription_;
};

}  // namespace corbelin
