/*
 * Posts local notifications on Android through the platform's notification centre and asks for the
 * permission to do so. RegisterNotification sets up the channel whose id both sending methods pass
 * along, so it belongs before them. The two coroutines outlast the call that started them, and
 * therefore keep what they need after a wait in locals or shared flags. ReplaceNotification
 * differs from SendNotification in giving the centre an id derived from a key.
 */
#include "halvane/notification/android_local_notification_service.h"

#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "platform/core/device.h"
#include "platform/notifications/notification_centre.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {

namespace {
platform::NotificationCentre& Centre() { return platform::NotificationCentre::Instance(); }

std::string DelayText(NotificationDelay delay) { return fmt::format("{}s", delay.count()); }
}  // namespace

// From Android 8 on, a notification whose channel does not exist is not shown, so this has to run
// before the first one is posted.
void AndroidLocalNotificationService::RegisterNotification() {
  Centre().RegisterNotificationChannel({ChannelId(), ChannelName(), ChannelDescription(), platform::Importance::Default});
}

platform::Task<> AndroidLocalNotificationService::CheckPermission() {
  // Taken before the wait so that nothing after the co_await has to reach into the service object.
  const std::shared_ptr<corbelin::ILogService> logger = Logger();
  // Shared between this coroutine and the answer callbacks, so it stays valid for whichever of
  // them finishes last.
  auto waiting = std::make_shared<bool>(false);
  // Below Android 13 there is no such permission to ask for: posting is allowed.
  if (platform::Device::AndroidSdkLevel() >= kPostNotificationsSdkLevel &&
      !Centre().HasUserAuthorizedPermission(platform::NotificationCentre::kPostNotifications)) {
    *waiting = true;
    auto answered = [waiting](const std::string&) { *waiting = false; };
    // The same callback serves all three outcomes, since the wait only needs to know that there
    // was an answer; the outcome is read from the centre below.
    Centre().RequestUserPermission(platform::NotificationCentre::kPostNotifications, {answered, answered, answered});
    logger->Log("quirlog: Notification RequestPermission: ", corbelin::LogLevel::LOG);
  }
  auto settled = [waiting] { return !*waiting; };
  // When no request was made the flag is still false, so the condition holds from the start.
  co_await platform::WaitUntil(settled);
  const platform::PermissionStatus status = Centre().UserPermissionToPost();
  // Every status but these two logs "True", so the line tells that the question is settled, not
  // that posting is allowed.
  const bool known =
      status != platform::PermissionStatus::NotRequested && status != platform::PermissionStatus::RequestPending;
  logger->Log(std::string("quirlog: Notification CheckPermission: ") + (known ? "True" : "False"),
              corbelin::LogLevel::LOG);
}

platform::Task<> AndroidLocalNotificationService::CheckOpenedByNotification() {
  // Fetched before the wait, while the service certainly exists; after the next frame this flag is
  // checked before a member function is called.
  const std::shared_ptr<bool> alive = Alive();
  co_await platform::NextFrame();
  std::optional<platform::Notification> opened = Centre().GetLastNotificationIntent();
  if (opened && *alive) ReportOpenedNotification(opened->title, opened->text);
}

// The delay only appears in the log; the time handed to the centre is fireTime, so callers must
// pass a fireTime that already includes it.
void AndroidLocalNotificationService::SendNotification(const std::string& title, const std::string& body,
                                                       const platform::DateTime& fireTime,
                                                       NotificationDelay delayTime) {
  Logger()->Log("quirlog: Notification SendNotification: " + title + " - " + body + " - " + fireTime.ToIso8601() +
                    " - " + DelayText(delayTime),
                corbelin::LogLevel::LOG);
  Centre().SendNotification({title, body, SmallIcon(), LargeIcon(), fireTime}, ChannelId());
}

// The same key gives the same id each time, so a later call addresses the notification of the
// earlier one instead of adding another.
void AndroidLocalNotificationService::ReplaceNotification(const std::string& key, const std::string& title,
                                                          const std::string& body, const platform::DateTime& fireTime,
                                                          NotificationDelay delayTime) {
  Logger()->Log("quirlog: Notification SendNotification: " + title + " - " + body + " - " + fireTime.ToIso8601() +
                    " - " + DelayText(delayTime),
                corbelin::LogLevel::LOG);
  Centre().SendNotificationWithExplicitID({title, body, SmallIcon(), LargeIcon(), fireTime}, ChannelId(),
                                          StableNotificationId(key));
}

void AndroidLocalNotificationService::CancelNotification() { Centre().CancelAllNotifications(); }

// Results lie between 1,000,000 and 1,999,999. An empty key skips the loop: 2166136261 modulo
// 1,000,000 is 136261, giving 1,136,261. The key "a" hashes to 3826002220 and gives 1,002,220.
// Different keys can still fold to the same id.
int AndroidLocalNotificationService::StableNotificationId(const std::string& key) {
  // FNV-1a, folded into a range of its own above the ids handed out in order.
  std::uint32_t hash = 2166136261u;
  // Read as unsigned char because plain char may be signed, and bytes above 127 would then be
  // sign-extended and give other ids on other platforms.
  for (unsigned char c : key) {
    hash ^= c;
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on; with a signed type the
    // overflow would be undefined.
    hash *= 16777619u;
  }
  return 1'000'000 + static_cast<int>(hash % 1'000'000u);
}

}  // namespace halvane
