#pragma once
// The contract of the local-notification service: reminders scheduled on the
// device to bring the player back.

#include <chrono>
#include <optional>
#include <string>

#include "platform/json/date_time.h"
#include "platform/tasks/task.h"

namespace halvane {

using NotificationDelay = std::chrono::duration<double>;

class INotificationService {
 public:
  virtual ~INotificationService() = default;
  // The service has finished its start (permission, channel) and may schedule.
  virtual bool IsInitialized() const = 0;
  // Completes when the permission question is settled.
  virtual platform::Task<> CheckPermission() = 0;
  // Cancels every reminder and schedules the automatic ones again.
  virtual void SetUpNotification() = 0;
  // Cancels every notification of the app.
  virtual void CancelNotification() = 0;
  // Hands one notification to the platform; `fireTime` is device-local.
  virtual void SendNotification(const std::string& title, const std::string& body, const platform::DateTime& fireTime,
                                NotificationDelay delayTime) = 0;
  // Schedules the named reminder, after `delayTime` or its table delay.
  virtual void SetupCustomNotification(const std::string& notificationId,
                                       std::optional<NotificationDelay> delayTime = std::nullopt) = 0;
};

struct NotificationContent {
  NotificationContent(std::string title, std::string body) : Title(std::move(title)), Body(std::move(body)) {}
  std::string Title;
  std::string Body;
};

}  // namespace halvane
