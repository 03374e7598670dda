/*
 * Writes a request for a named reminder to the log and schedules nothing.
 */
#include "halvane/notification/dummy_notification_service.h"

#include <fmt/format.h>

namespace halvane {

void DummyNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                       std::optional<NotificationDelay> delayTime) {
  // Fractions are kept, so 90.5 gives "90.5s"; without a delay the text after "delay - " is empty.
  const std::string delay = delayTime ? fmt::format("{}s", delayTime->count()) : std::string();
  logger_->Log("Notify: Id - " + notificationId + ", delay - " + delay, corbelin::LogLevel::LOG);
}

}  // namespace halvane
