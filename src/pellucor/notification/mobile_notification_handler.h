#pragma once
// The game's side of the local notifications: the reminders name the
// current cat ("user_name") and are scheduled again when it changes. Does
// nothing without a current cat, or while the app has no notification
// service bound.

#include <memory>

#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/di/di_container.h"
#include "platform/di/inject.h"

namespace pellucor {

class MobileNotificationHandler {
 public:
  static constexpr const char* UserNameToken = "user_name";

  using Inject = platform::Inject<UserLocalDataController, platform::DiContainer>;
  MobileNotificationHandler(std::shared_ptr<UserLocalDataController> userLocalDataController,
                            platform::DiContainer& container)
      : userLocalDataController_(std::move(userLocalDataController)), container_(container.weak_from_this()) {}

  void SetupNotification();

 private:
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::weak_ptr<platform::DiContainer> container_;
};

}  // namespace pellucor
