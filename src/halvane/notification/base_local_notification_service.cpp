/*
 * Carries a reminder from table row to platform call. The blueprint-load signal runs Initialize,
 * which ends in SetUpNotification; that path prepares the texts of all automatic rows at once,
 * while SetupCustomNotification looks up one row by name. Both paths meet in Schedule, which works
 * out the local fire time, applies the row's hours and calls the virtual send or replace. The
 * coroutines run detached and may outlive the object, so they share alive_ and check it after
 * awaiting, before touching members again.
 */
#include "halvane/notification/base_local_notification_service.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/utilities/extension/list_extension.h"
#include "corbelin_services/analytics/custom_event.h"
#include "platform/core/application.h"
#include "platform/loop/clock.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/when_all.h"

namespace halvane {

namespace {
constexpr const char* kRandom = "Random";
}  // namespace

// Channel name and description start as the product name; a setter called before
// RegisterNotification runs can still change them.
BaseLocalNotificationService::BaseLocalNotificationService(
    std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<HalvaneNotificationBlueprint> notificationBlueprint,
    std::shared_ptr<HalvaneNotificationDataBlueprint> notificationDataBlueprint,
    std::shared_ptr<NotificationMappingHelper> notificationMappingHelper, std::shared_ptr<corbelin::ILogService> logger,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices)
    : signalBus_(std::move(signalBus)),
      notificationBlueprint_(std::move(notificationBlueprint)),
      notificationDataBlueprint_(std::move(notificationDataBlueprint)),
      notificationMappingHelper_(std::move(notificationMappingHelper)),
      logger_(std::move(logger)),
      analyticServices_(std::move(analyticServices)),
      channelName_(platform::Application::Instance().ProductName()),
      channelDescription_(platform::Application::Instance().ProductName()) {
  // Each fire of the signal runs the whole start again, not just the first.
  blueprintLoaded_ = signalBus_->Subscribe<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(
      [this] { Initialize().Forget(); });
}

// Routines still suspended hold their own copy of the alive_ pointer, so they can read the false
// written here after the members are gone.
BaseLocalNotificationService::~BaseLocalNotificationService() {
  *alive_ = false;
  if (ctsSetupNotification_) ctsSetupNotification_->Cancel();
}

platform::Task<> BaseLocalNotificationService::Initialize() {
  // Copied into the coroutine frame, because reading alive_ through this after the await would
  // touch a destroyed object.
  const std::shared_ptr<bool> alive = alive_;
  co_await CheckPermission();
  if (!*alive) co_return;
  RegisterNotification();
  // Not awaited, so scheduling does not wait for the check of the opening notification.
  CheckOpenedByNotification().Forget();
  // Must come before SetUpNotification, which returns at once while this is false.
  isInitialized_ = true;
  SetUpNotification();
}

// [SECTION] The automatic reminders

void BaseLocalNotificationService::SetUpNotification() {
  // An early request is dropped, not queued; Initialize makes its own call once the start is done.
  if (!isInitialized_) return;
  if (ctsSetupNotification_) ctsSetupNotification_->Cancel();
  // A cancelled source cannot be used again, so each set-up gets a fresh one; the older routine
  // keeps its own cancelled token.
  ctsSetupNotification_.emplace();
  SetUpNotificationAsync(ctsSetupNotification_->Token()).Forget();
}

platform::Task<> BaseLocalNotificationService::SetUpNotificationAsync(platform::CancellationToken token) {
  const std::shared_ptr<bool> alive = alive_;
  // Rows are copied so that they stay valid across the awaits. contents[i] later belongs to
  // rows[i], so neither list may be reordered or filtered on its own.
  std::vector<HalvaneNotificationRecord> rows;
  for (const auto& [id, row] : *notificationBlueprint_)
    if (row.RandomAble) rows.push_back(row);
  std::vector<platform::Task<NotificationContent>> preparations;
  preparations.reserve(rows.size());
  for (const auto& row : rows) preparations.push_back(PrepareContent(row));
  platform::Task<std::vector<NotificationContent>> all = platform::WhenAll(std::move(preparations));
  // Superseded while preparing: the newer set-up schedules instead.
  auto prepared = [all] { return all.IsDone(); };
  co_await platform::WaitUntil(prepared, token);
  // Prepared first and only then cancelled, so a table error keeps the
  // reminders already scheduled instead of leaving none.
  std::vector<NotificationContent> contents;
  // The failure is only stored here, since logging it uses logger_, which may be touched only
  // after the alive check below.
  std::exception_ptr failure;
  try {
    contents = co_await all;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive || token.IsCancellationRequested()) co_return;
  if (failure) {
    logger_->Exception(failure, "The local notifications were not set up");
    co_return;
  }
  // By its contract this clears named reminders too, and the loop below brings back only
  // RandomAble rows. No await lies between here and the end, so no other set-up on the main thread
  // can interleave.
  CancelNotification();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      Schedule(rows[i], DelayOf(rows[i]), contents[i], nullptr);
    } catch (const std::out_of_range&) {
      logger_->Error("Notification " + rows[i].Id + ": TimeToShow needs 3 numbers and HourRangeShow 2");
      co_return;
    }
  }
}

// One draw serves both fields, so a row with Title and Body both "Random" gets a matching pair
// from the same text record. The fields are otherwise independent: a "Random" title can stand
// beside the body of a named record. With no candidates, a "Random" field stays empty and the
// reminder is still prepared. The row is taken by value so the coroutine owns it while suspended.
platform::Task<NotificationContent> BaseLocalNotificationService::PrepareContent(HalvaneNotificationRecord row) {
  std::vector<const HalvaneNotificationDataRecord*> candidates;
  for (const auto& [id, text] : *notificationDataBlueprint_)
    if (text.RandomAble) candidates.push_back(&text);
  const HalvaneNotificationDataRecord* picked = nullptr;
  if (!candidates.empty()) picked = corbelin::ListExtension::PickRandom(candidates);
  if (!picked) {
    logger_->Warning("There is no item can random in HalvaneNotificationDataBlueprint, ignore random");
  }
  std::string title;
  std::string body;
  if (row.Title == kRandom) {
    if (picked) title = co_await notificationMappingHelper_->GetFormatString(picked->Title);
  } else {
    title = co_await notificationMappingHelper_->GetFormatString((*notificationDataBlueprint_)[row.Title].Title);
  }
  if (row.Body == kRandom) {
    if (picked) body = co_await notificationMappingHelper_->GetFormatString(picked->Body);
  } else {
    body = co_await notificationMappingHelper_->GetFormatString((*notificationDataBlueprint_)[row.Body].Body);
  }
  co_return NotificationContent(std::move(title), std::move(body));
}

// TimeToShow is read as hours, minutes, seconds: {1, 30, 15} gives 3600 + 1800 + 15 = 5415
// seconds. Fewer than three numbers throws std::out_of_range, which the callers catch; further
// numbers are ignored.
NotificationDelay BaseLocalNotificationService::DelayOf(const HalvaneNotificationRecord& row) {
  return std::chrono::hours(row.TimeToShow.at(0)) + std::chrono::minutes(row.TimeToShow.at(1)) +
         std::chrono::seconds(row.TimeToShow.at(2));
}

void BaseLocalNotificationService::Schedule(const HalvaneNotificationRecord& row, NotificationDelay delay,
                                            const NotificationContent& content, const std::string* replaceKey) {
  const platform::Clock& clock = platform::CurrentClock();
  // The delay is in fractional seconds and must be cast to the system clock's whole ticks before
  // it can be added.
  const auto fireInstant = clock.UtcNow() + std::chrono::duration_cast<platform::SystemTime::duration>(delay);
  const platform::DateTime fireTime = platform::DateTime::Local(fireInstant, clock.LocalOffset());
  // Logged before the hour check, so this line also appears for reminders that are then dropped.
  logger_->Log("quirlog: Notification Schedule: " + content.Title + " - " + content.Body + " - " + fireTime.ToIso8601(),
               corbelin::LogLevel::LOG);
  const auto wall = fireTime.Wall();
  // Flooring to the day gives local midnight, so the difference is the time of day: 21:45 yields
  // hour 21.
  const auto day = std::chrono::floor<std::chrono::days>(wall);
  const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(wall - day).count());
  // Both bounds are exclusive and compare whole hours. With {8, 22}, hours 9 to 21 pass: 08:30 is
  // dropped, 21:59 is sent. A range that wraps past midnight, such as {22, 6}, matches no hour.
  if (!(hour > row.HourRangeShow.at(0) && hour < row.HourRangeShow.at(1))) return;
  if (replaceKey) ReplaceNotification(*replaceKey, content.Title, content.Body, fireTime, delay);
  else SendNotification(content.Title, content.Body, fireTime, delay);
}

// [SECTION] Named reminders

void BaseLocalNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                           std::optional<NotificationDelay> delayTime) {
  SetupCustomNotificationAsync(notificationId, delayTime).Forget();
}

// The id is taken by value because the caller's string may be gone when the coroutine resumes.
// This path does not use the set-up token, so a later SetUpNotification does not stop a
// preparation under way here.
platform::Task<> BaseLocalNotificationService::SetupCustomNotificationAsync(std::string notificationId,
                                                                            std::optional<NotificationDelay> delay) {
  const std::shared_ptr<bool> alive = alive_;
  const HalvaneNotificationRecord* row = notificationBlueprint_->TryGetValue(notificationId);
  const HalvaneNotificationDataRecord* text = notificationDataBlueprint_->TryGetValue(notificationId);
  // The id must exist in both tables; otherwise the request ends without a log line.
  if (!row || !text) co_return;
  // The row and keys are copied before the first await, so nothing later depends on pointers into
  // the tables.
  const HalvaneNotificationRecord rowCopy = *row;
  const std::string titleKey = text->Title;
  const std::string bodyKey = text->Body;
  std::string title = co_await notificationMappingHelper_->GetFormatString(titleKey);
  std::string body = co_await notificationMappingHelper_->GetFormatString(bodyKey);
  if (!*alive) co_return;
  try {
    // An explicit delay of zero counts as given; only an absent one falls back to the table. The
    // id's address stays valid because Schedule finishes before this frame ends.
    Schedule(rowCopy, delay ? *delay : DelayOf(rowCopy), NotificationContent(std::move(title), std::move(body)),
             &notificationId);
  } catch (const std::out_of_range&) {
    logger_->Error("Notification " + rowCopy.Id + ": TimeToShow needs 3 numbers and HourRangeShow 2");
  }
}

// [SECTION] Opened by a notification

void BaseLocalNotificationService::ReportOpenedNotification(const std::string& title, const std::string& body) {
  // Fixed parameter names: a title is free text (and may hold the cat's name),
  // which analytics back ends refuse as a parameter name.
  corbelin::EventFields parameters = corbelin::EventFields::object();
  parameters["title"] = title;
  parameters["body"] = body;
  // The fields are moved into the event, so the log line below is built from the arguments.
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>("LocalNotificationOpened", std::move(parameters)));
  logger_->Log("quirlog: Notification Opened: " + title + " - " + body, corbelin::LogLevel::LOG);
}

}  // namespace halvane
