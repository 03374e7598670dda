/*
 * Awake subscribes to the platform's pause and quit events, and the handlers pass them on over the
 * signal bus and start a save. Pausing stores the time that the next resume measures from. Saves
 * run unawaited, so the handlers return without knowing their outcome. A missing bus or store just
 * skips its step.
 */
#include "corbelin/utilities/application/minimize_app_service.h"

#include <chrono>

#include "corbelin/utilities/log/i_log_service.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

// A save nobody awaits: its failure is logged instead of lost.
platform::Task<> SaveAndReport(std::shared_ptr<IHandleUserDataServices> store,
                               std::shared_ptr<ILogService> log) {
  try {
    // The pointers are by-value parameters, so the store and the log stay alive while the save is
    // suspended, even if the component is destroyed meanwhile.
    co_await store->SaveAll();
  } catch (...) {
    if (log) {
      log->Exception(std::current_exception(), "Saving the player data failed");
    } else {
      platform::LogConsole::Instance().Exception(std::current_exception());
    }
  }
}

}  // namespace

MinimizeAppService::MinimizeAppService() : timeBeforeAppPause(platform::CurrentClock().LocalNow()) {}

void MinimizeAppService::Construct(std::shared_ptr<platform::SignalBus> bus,
                                   std::shared_ptr<IHandleUserDataServices> store,
                                   std::shared_ptr<ILogService> log) {
  signalBus = std::move(bus);
  handleUserDataServices = std::move(store);
  logService_ = std::move(log);
}

void MinimizeAppService::Awake() {
  auto& application = platform::Application::Instance();
  // Both handlers capture a raw this, so OnDestroy has to dispose the subscriptions before the
  // component goes away.
  pauseSubscription_ =
      application.PauseChanged().Subscribe([this](bool paused) { OnApplicationPause(paused); });
  quitSubscription_ = application.Quitting().Subscribe([this](std::int64_t) { OnApplicationQuit(); });
}

void MinimizeAppService::OnDestroy() {
  pauseSubscription_.Dispose();
  quitSubscription_.Dispose();
}

void MinimizeAppService::StartSave() {
  if (handleUserDataServices) SaveAndReport(handleUserDataServices, logService_).Forget();
}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
  applicationPauseSignal.PauseStatus = pauseStatus;
  if (signalBus) signalBus->Fire(applicationPauseSignal);
  // One reading serves both directions: a pause at 10:00:00 stores it, and a resume at 10:00:45
  // subtracts the stored time, giving a MinimizeTime of 45.
  const platform::SystemTime now = platform::CurrentClock().LocalNow();
  if (pauseStatus) {
    timeBeforeAppPause = now;
    StartSave();
    return;
  }
  // The device's wall clock: a clock change while away shows here, unchecked.
  updateTimeAfterFocusSignal.MinimizeTime =
      std::chrono::duration<double>(now - timeBeforeAppPause).count();
  if (signalBus) signalBus->Fire(updateTimeAfterFocusSignal);
}

void MinimizeAppService::OnApplicationQuit() {
  // The signal goes out before the save starts, the same order as on pause.
  if (signalBus) signalBus->Fire(applicationQuitSignal);
  StartSave();
}

}  // namespace corbelin
