#pragma once
// The device side of the local notifications, over the platform's
// notification centre: one channel, the permission to post (asked on systems
// that have it, Android 13 and later), sending and cancelling, and the
// notification whose tap opened the app.

#include <memory>
#include <string>

#include "halvane/notification/base_local_notification_service.h"
#include "platform/di/inject.h"

namespace halvane {

class AndroidLocalNotificationService : public BaseLocalNotificationService {
 public:
  using Inject = platform::Inject<platform::SignalBus, HalvaneNotificationBlueprint, HalvaneNotificationDataBlueprint,
                                  NotificationMappingHelper, corbelin::ILogService, corbelin::IAnalyticServices>;
  using Interfaces = platform::Contracts<INotificationService, platform::IDisposable>;
  using BaseLocalNotificationService::BaseLocalNotificationService;

  // The first system level with the runtime permission to post notifications.
  static constexpr int kPostNotificationsSdkLevel = 33;

  platform::Task<> CheckPermission() override;
  void CancelNotification() override;
  void SendNotification(const std::string& title, const std::string& body, const platform::DateTime& fireTime,
                        NotificationDelay delayTime) override;

  // The platform id a named reminder is scheduled under (stable per name).
  static int StableNotificationId(const std::string& key);

 protected:
  void RegisterNotification() override;
  platform::Task<> CheckOpenedByNotification() override;
  void ReplaceNotification(const std::string& key, const std::string& title, const std::string& body,
                           const platform::DateTime& fireTime, NotificationDelay delayTime) override;
};

}  // namespace halvane
