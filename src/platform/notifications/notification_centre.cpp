/*
 * Keeps the channels, the permission state and the scheduled notifications in memory, in one
 * object shared by the process. A permission request is stored with its callbacks and settled by
 * Answer, either at once or later through AnswerPermission. Both ways of sending end in the
 * explicit-id method, which first removes an entry of the same id, so an id occurs at most once in
 * the schedule.
 */
#include "platform/notifications/notification_centre.h"

#include <algorithm>
#include <utility>

#include "platform/core/log_console.h"

namespace platform {

NotificationCentre& NotificationCentre::Instance() {
  static NotificationCentre centre;
  return centre;
}

// Assigning a new object resets the id counter and the waiting mode too, while references from
// Instance() stay valid.
void NotificationCentre::Reset() { *this = NotificationCentre(); }

void NotificationCentre::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  // A known id is overwritten in place, so the channel keeps its position.
  if (it != channels_.end()) *it = channel;
  else channels_.push_back(channel);
}

bool NotificationCentre::HasUserAuthorizedPermission(const std::string& permission) const {
  return permission == kPostNotifications && held_;
}

void NotificationCentre::SetPermissionHeld(bool held) {
  held_ = held;
  if (held) status_ = PermissionStatus::Allowed;
}

void NotificationCentre::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
  ++requests_;
  // After this denial no dialog is simulated: the callback runs at once and nothing becomes
  // pending, though the request is still counted.
  if (status_ == PermissionStatus::DeniedAndDontAskAgain) {
    if (callbacks.deniedAndDontAskAgain) callbacks.deniedAndDontAskAgain(permission);
    return;
  }
  pending_ = std::move(callbacks);
  pendingPermission_ = permission;
  status_ = PermissionStatus::RequestPending;
  // Comes last because Answer delivers to the stored request and overwrites the pending status.
  if (!waitForAnswer_) Answer(true, false);
}

void NotificationCentre::AnswerPermission(bool granted, bool dontAskAgain) { Answer(granted, dontAskAgain); }

void NotificationCentre::Answer(bool granted, bool dontAskAgain) {
  held_ = granted;
  status_ = granted ? PermissionStatus::Allowed
                    : (dontAskAgain ? PermissionStatus::DeniedAndDontAskAgain : PermissionStatus::Denied);
  // Without a waiting request the answer changes only the state.
  if (!pending_) return;
  // The request is taken out before its callback runs, so a callback may ask again: the new
  // request is stored afresh and not cleared by this one.
  PermissionCallbacks callbacks = std::move(*pending_);
  pending_.reset();
  const std::string permission = std::move(pendingPermission_);
  auto& callback = granted ? callbacks.granted : (dontAskAgain ? callbacks.deniedAndDontAskAgain : callbacks.denied);
  if (callback) callback(permission);
}

int NotificationCentre::SendNotification(const Notification& notification, const std::string& channelId) {
  const int id = nextId_++;
  SendNotificationWithExplicitID(notification, channelId, id);
  return id;
}

void NotificationCentre::SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId,
                                                        int id) {
  CancelNotification(id);
  scheduled_.push_back({id, channelId, notification});
  LogConsole::Instance().Info("[Notifications] scheduled #" + std::to_string(id) + " at " +
                              notification.fireTime.ToIso8601() + ": " + notification.title + " - " +
                              notification.text);
}

void NotificationCentre::CancelNotification(int id) {
  std::erase_if(scheduled_, [id](const ScheduledNotification& item) { return item.id == id; });
}

void NotificationCentre::CancelAllNotifications() {
  if (!scheduled_.empty()) LogConsole::Instance().Info("[Notifications] cancelled every scheduled notification");
  scheduled_.clear();
}

}  // namespace platform
