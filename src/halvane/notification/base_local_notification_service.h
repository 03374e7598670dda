#pragma once
// BaseLocalNotificationService: the scheduling logic of the local reminders,
// behind INotificationService; a platform subclass does the device work
// (channel, permission, sending, cancelling, the notification that opened the
// app). Which reminders exist, when they fire and in which hours they may
// fire come from the tables "HalvaneNotification" and
// "HalvaneNotificationData"; their texts from the localisation table
// "Notification" (NotificationMappingHelper).
//
// The service starts when the blueprints are in (LoadBlueprintDataSucceedSignal):
// it settles the permission question, registers its channel, looks at the
// notification that opened the app, and schedules the automatic reminders.
// Every SetUpNotification supersedes the one before: it cancels the older
// preparation and every notification already scheduled, then schedules
// afresh. A reminder whose fire time falls outside its row's hours is
// dropped. A named (custom) reminder replaces its own earlier copy. Main
// thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/blueprints/halvane_notification_blueprint.h"
#include "halvane/blueprints/halvane_notification_data_blueprint.h"
#include "halvane/notification/i_notification_service.h"
#include "halvane/notification/notification_mapping_helper.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/cancellation.h"

namespace halvane {

class BaseLocalNotificationService : public INotificationService, public platform::IDisposable {
 public:
  BaseLocalNotificationService(std::shared_ptr<platform::SignalSink> signalBus,
                               std::shared_ptr<HalvaneNotificationBlueprint> notificationBlueprint,
                               std::shared_ptr<HalvaneNotificationDataBlueprint> notificationDataBlueprint,
                               std::shared_ptr<NotificationMappingHelper> notificationMappingHelper,
                               std::shared_ptr<corbelin::ILogService> logger,
                               std::shared_ptr<corbelin::IAnalyticServices> analyticServices);
  ~BaseLocalNotificationService() override;

  bool IsInitialized() const override { return isInitialized_; }
  void SetUpNotification() override;
  void SetupCustomNotification(const std::string& notificationId,
                               std::optional<NotificationDelay> delayTime = std::nullopt) override;
  void Dispose() override {}

  // The device work: nothing here.
  platform::Task<> CheckPermission() override { return platform::Task<>::Completed(); }
  void CancelNotification() override {}
  void SendNotification(const std::string&, const std::string&, const platform::DateTime&,
                        NotificationDelay) override {}

  // [SECTION] Settings (changed by a game before the service starts)
  const std::string& ChannelId() const { return channelId_; }
  const std::string& ChannelName() const { return channelName_; }
  const std::string& ChannelDescription() const { return channelDescription_; }
  const std::string& SmallIcon() const { return smallIcon_; }
  const std::string& LargeIcon() const { return largeIcon_; }
  void SetChannelId(std::string value) { channelId_ = std::move(value); }
  void SetChannelName(std::string value) { channelName_ = std::move(value); }
  void SetChannelDescription(std::string value) { channelDescription_ = std::move(value); }
  void SetSmallIcon(std::string value) { smallIcon_ = std::move(value); }
  void SetLargeIcon(std::string value) { largeIcon_ = std::move(value); }

  // The start that follows the blueprint load (public for tests).
  platform::Task<> Initialize();

 protected:
  virtual void RegisterNotification() {}
  virtual platform::Task<> CheckOpenedByNotification() { return platform::Task<>::Completed(); }
  // Sends the named reminder `key`, replacing an earlier copy of it; the
  // base sends it as any other.
  virtual void ReplaceNotification(const std::string& key, const std::string& title, const std::string& body,
                                   const platform::DateTime& fireTime, NotificationDelay delayTime) {
    (void)key;
    SendNotification(title, body, fireTime, delayTime);
  }
  // Tracks "LocalNotificationOpened" with the notification's title and body,
  // then logs it.
  void ReportOpenedNotification(const std::string& title, const std::string& body);

  const std::shared_ptr<corbelin::ILogService>& Logger() const { return logger_; }
  // False once the service is gone: routines that outlive it check it.
  const std::shared_ptr<bool>& Alive() const { return alive_; }

 private:
  platform::Task<> SetUpNotificationAsync(platform::CancellationToken token);
  platform::Task<> SetupCustomNotificationAsync(std::string notificationId, std::optional<NotificationDelay> delay);
  // The content of one automatic reminder.
  platform::Task<NotificationContent> PrepareContent(HalvaneNotificationRecord row);
  // Schedules one reminder; `replaceKey` names a custom reminder.
  void Schedule(const HalvaneNotificationRecord& row, NotificationDelay delay, const NotificationContent& content,
                const std::string* replaceKey);
  static NotificationDelay DelayOf(const HalvaneNotificationRecord& row);

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<HalvaneNotificationBlueprint> notificationBlueprint_;
  std::shared_ptr<HalvaneNotificationDataBlueprint> notificationDataBlueprint_;
  std::shared_ptr<NotificationMappingHelper> notificationMappingHelper_;
  std::shared_ptr<corbelin::ILogService> logger_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::optional<platform::CancellationTokenSource> ctsSetupNotification_;
  std::string channelId_ = "default_channel_id";
  std::string channelName_;
  std::string channelDescription_;
  std::string smallIcon_ = "icon_0";
  std::string largeIcon_ = "icon_1";
  bool isInitialized_ = false;
  platform::SignalSubscription blueprintLoaded_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace halvane
