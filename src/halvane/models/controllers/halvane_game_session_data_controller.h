#pragma once
// The first install date and the number of app starts: each
// UserDataLoadedSignal (once per start, after the stored values are in the
// record) counts one more start. Never saves.

#include <memory>

#include "halvane/models/local_datas/halvane_game_session_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace halvane {

class HalvaneGameSessionDataController : public IHalvaneControllerData, public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData, platform::IInitializable>;
  using Inject = platform::Inject<HalvaneGameSessionData, platform::SignalSink>;

  HalvaneGameSessionDataController(std::shared_ptr<HalvaneGameSessionData> record,
                                   std::shared_ptr<platform::SignalSink> signalBus);

  std::shared_ptr<HalvaneGameSessionData> Record() const { return record_; }

  const platform::DateTime& FirstInstallDate() const { return record_->FirstInstallDate; }
  // App starts so far, the current one included once the player data is loaded.
  int OpenTime() const { return record_->OpenTime; }

  // Subscribes to UserDataLoadedSignal for the controller's lifetime.
  void Initialize() override;

 private:
  std::shared_ptr<HalvaneGameSessionData> record_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::SignalSubscription userDataLoaded_;
};

}  // namespace halvane
