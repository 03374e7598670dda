/*
 * Puts the current cat's id into the notification text replacements, then has the notification
 * service set up its notifications, finding both through the container at call time.
 */
#include "pellucor/notification/mobile_notification_handler.h"

#include "halvane/notification/i_notification_service.h"
#include "halvane/notification/notification_mapping_helper.h"
#include "platform/di/di_container.h"

namespace pellucor {

void MobileNotificationHandler::SetupNotification() {
  const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
  const std::shared_ptr<platform::DiContainer> container = container_.lock();
  if (!cat || !container) return;
  if (const auto mapping = container->TryResolve<halvane::NotificationMappingHelper>()) {
    // Assigns the whole map, dropping other tokens, and comes before SetUpNotification so the name
    // is already in place.
    mapping->ReplacementCustoms = {{UserNameToken, cat->Id}};
  }
  if (const auto notifications = container->TryResolve<halvane::INotificationService>()) {
    notifications->SetUpNotification();
  }
}

}  // namespace pellucor
