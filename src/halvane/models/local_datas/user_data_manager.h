#pragma once
// Loads every player-data record once at start-up and hands it to its
// owner: the stored values (or a fresh record's first-run values) are copied
// into the very instance the container gave to the record's controller (or,
// for a record without controller, the instance bound for everyone), the
// store's cache is pointed at that instance, and then UserDataLoadedSignal
// fires. Subscribers never see constructor defaults.
//
// A stored text that cannot be read does not stop the pass: the store keeps
// the text aside, logs it and starts that record fresh. Any other error
// (a controller the container cannot build, a store that cannot take the
// live instances) ends the task with that error, before the signal.

#include <memory>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace halvane {

class UserDataManager {
 public:
  using Inject = platform::Inject<platform::DiContainer, platform::SignalBus, corbelin::IHandleUserDataServices>;

  UserDataManager(platform::DiContainer& container, std::shared_ptr<platform::SignalBus> signalBus,
                  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices);

  // Loads every class of the record family, in family order. Finishes
  // without suspending with the device store. Once per run.
  platform::Task<> LoadUserData();

 private:
  platform::DiContainer* container_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
};

}  // namespace halvane
