#pragma once
// The simulated notification centre of the device (an Android one): channels,
// the permission to post, scheduled notifications, and the notification whose
// tap opened the app. Tests read what was scheduled and script the player's
// answer to the permission dialog; the front ends print what is scheduled
// (every scheduling and cancelling is written to the log console too).
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/date_time.h"

namespace platform {

enum class Importance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

// What the platform reports of the right to post notifications.
enum class PermissionStatus { NotRequested, RequestPending, Allowed, Denied, DeniedAndDontAskAgain };

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;  // device-local
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

// The answers a permission request can get.
struct PermissionCallbacks {
  std::function<void(const std::string&)> denied;
  std::function<void(const std::string&)> deniedAndDontAskAgain;
  std::function<void(const std::string&)> granted;
};

class NotificationCentre {
 public:
  static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

  static NotificationCentre& Instance();

  // [SECTION] Channels
  void RegisterNotificationChannel(const NotificationChannel& channel);
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  // [SECTION] Permission
  // Whether the app holds `permission`.
  bool HasUserAuthorizedPermission(const std::string& permission) const;
  // Shows the permission dialog; the answer arrives through `callbacks` when
  // the player answers (AnswerPermission), at once when one is scripted.
  void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);
  PermissionStatus UserPermissionToPost() const { return status_; }
  int PermissionRequests() const { return requests_; }
  // The player's answer: delivered to a pending request, or given at once to
  // the next ones. `granted` false with `dontAskAgain` is the denial that
  // stops later dialogs.
  void AnswerPermission(bool granted, bool dontAskAgain = false);
  // Leaves requests pending until AnswerPermission (the default answers at once, granted).
  void SetWaitForAnswer(bool wait) { waitForAnswer_ = wait; }
  void SetPermissionHeld(bool held);

  // [SECTION] Notifications
  // Schedules `notification` on `channelId`; returns its id.
  int SendNotification(const Notification& notification, const std::string& channelId);
  // The same under a given id, replacing a notification of that id.
  void SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId, int id);
  void CancelNotification(int id);
  // Cancels every scheduled and shown notification of the app.
  void CancelAllNotifications();
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

  // [SECTION] Opening the app from a notification
  // The notification whose tap opened the app, if any.
  std::optional<Notification> GetLastNotificationIntent() const { return openedBy_; }
  void SetOpenedBy(std::optional<Notification> notification) { openedBy_ = std::move(notification); }

  // Back to a fresh device (tests).
  void Reset();

 private:
  void Answer(bool granted, bool dontAskAgain);

  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::optional<Notification> openedBy_;
  PermissionStatus status_ = PermissionStatus::NotRequested;
  bool held_ = false;
  bool waitForAnswer_ = false;
  std::optional<PermissionCallbacks> pending_;
  std::string pendingPermission_;
  int requests_ = 0;
  int nextId_ = 1;
};

}  // namespace platform
