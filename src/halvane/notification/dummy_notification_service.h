#pragma once
// A notification service without a platform: it never starts and only logs
// the named reminders it is asked for.

#include <memory>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/notification/i_notification_service.h"
#include "platform/di/inject.h"

namespace halvane {

class DummyNotificationService : public INotificationService {
 public:
  using Inject = platform::Inject<corbelin::ILogService>;
  explicit DummyNotificationService(std::shared_ptr<corbelin::ILogService> logger) : logger_(std::move(logger)) {}

  bool IsInitialized() const override { return false; }
  platform::Task<> CheckPermission() override { return platform::Task<>::Completed(); }
  void SetUpNotification() override {}
  void CancelNotification() override {}
  void SendNotification(const std::string&, const std::string&, const platform::DateTime&,
                        NotificationDelay) override {}
  // Logs "Notify: Id - <id>, delay - <delay>".
  void SetupCustomNotification(const std::string& notificationId,
                               std::optional<NotificationDelay> delayTime = std::nullopt) override;

 private:
  std::shared_ptr<corbelin::ILogService> logger_;
};

}  // namespace halvane
