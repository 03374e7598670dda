#pragma once
// The game's side of the local notifications: the reminders name the
// current cat ("user_name") and are scheduled again when it changes. Does
// nothing without a current cat, or while the app has no notification
// service bound.

#include <memory>

#include "halvane/notification/notification_mapping_helper.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/di/di_container.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"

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

// The reminders the template schedules at start-up, before a cat is
// adopted, speak of the kitten to come rather than naming the app (its
// fallback for a token it is not given). Project-wide; the handler above
// replaces the map with the cat's name once there is one.
class UnadoptedCatNotificationName : public platform::IInitializable {
 public:
  static constexpr const char* Name = "Your kitten";

  using Inject = platform::Inject<halvane::NotificationMappingHelper>;
  explicit UnadoptedCatNotificationName(std::shared_ptr<halvane::NotificationMappingHelper> mapping)
      : mapping_(std::move(mapping)) {}
  void Initialize() override {
    if (!mapping_->ReplacementCustoms.contains(MobileNotificationHandler::UserNameToken)) {
      mapping_->ReplacementCustoms = {{MobileNotificationHandler::UserNameToken, Name}};
    }
  }

 private:
  std::shared_ptr<halvane::NotificationMappingHelper> mapping_;
};

}  // namespace pellucor
