/*
 * Polls the device's reachability in the background and asks a world-time API for the current
 * time. Each time request goes through Query, which turns the HTTP answer into a response or none;
 * the result is then parsed and moved to the device's zone or to UTC. Missing time travels as an
 * empty optional through every step. The day comparisons at the end work on elapsed seconds, not
 * on calendar dates.
 */
#include "halvane/services/internet_service.h"

#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/device.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {

namespace {

// One value for the whole process, shared by all instances; an empty optional means that no
// override is set.
std::optional<std::string>& UrlOverride() {
  static std::optional<std::string> url;
  return url;
}

std::optional<platform::DateTime> Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return platform::DateTime::ParseIso8601(text);
}

// A reading with an instant, as a wall-clock reading of the device.
std::optional<platform::DateTime> InDeviceZone(const std::optional<platform::DateTime>& reading) {
  if (!reading) return std::nullopt;
  std::optional<platform::SystemTime> instant = reading->Instant();
  if (!instant) return reading;  // no offset given: taken as it is
  // The instant stays the same and only the wall clock changes: 10:00+02:00 is 08:00 UTC, and
  // reads 03:00 on a device at UTC-5.
  return platform::DateTime::Local(*instant, platform::CurrentClock().LocalOffset());
}

std::optional<platform::DateTime> InUtc(const std::optional<platform::DateTime>& reading) {
  if (!reading) return std::nullopt;
  std::optional<platform::SystemTime> instant = reading->Instant();
  // Without an offset the instant is unknown, so unlike InDeviceZone this gives no time rather
  // than passing the reading through.
  if (!instant) return std::nullopt;
  return platform::DateTime::Utc(*instant);
}

// The seconds from `a` to `b` on their wall clocks (a local and a UTC
// reading compare by instant).
double InternetSecondsBetween(const platform::DateTime& a, const platform::DateTime& b) {
  const auto ia = a.Instant();
  const auto ib = b.Instant();
  // Instants take the offsets into account: from 10:00+02:00 to 09:00Z is 3600 s, although the
  // wall clocks alone would give -3600. The result is negative when b is earlier.
  if (ia && ib) return std::chrono::duration<double>(*ib - *ia).count();
  return std::chrono::duration<double>(b.Wall() - a.Wall()).count();
}

constexpr double kDaySeconds = 24.0 * 60 * 60;

}  // namespace

// [SECTION] WorldTimeAPIResponse

std::optional<platform::DateTime> InternetService::WorldTimeAPIResponse::GetDateTime() const {
  return Parse(Datetime);
}

std::optional<platform::DateTime> InternetService::WorldTimeAPIResponse::GetUTCDateTime() const {
  return Parse(UtcDatetime);
}

InternetService::WorldTimeAPIResponse InternetService::WorldTimeAPIResponse::FromJson(const std::string& body) {
  const nlohmann::json json = nlohmann::json::parse(body);
  // Valid JSON such as an array parses without error, so it is rejected here with the same
  // exception family that Query catches.
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the answer is not a JSON object", &json);
  WorldTimeAPIResponse response;
  // A member that is absent or not a string leaves its field empty, which Parse later turns into
  // no time.
  if (auto it = json.find("datetime"); it != json.end() && it->is_string()) response.Datetime = it->get<std::string>();
  if (auto it = json.find("utc_datetime"); it != json.end() && it->is_string())
    response.UtcDatetime = it->get<std::string>();
  return response;
}

// [SECTION] InternetService

InternetService::InternetService(std::shared_ptr<corbelin::ILogService> logger) : logger_(std::move(logger)) {}

// Tells the poll to stop. The poll owns a share of the flag, so it can still read it after the
// service is gone.
InternetService::~InternetService() { *alive_ = false; }

// The override wins over the environment variable, and an empty variable counts as unset.
std::string InternetService::WorldTimeAPIUrl() {
  if (UrlOverride()) return *UrlOverride();
  if (const char* fromEnvironment = std::getenv("ZEPHLY_WORLD_TIME_API_URL"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return kDefaultWorldTimeAPIUrl;
}

// An empty url removes the override, so the environment variable or the default applies again.
void InternetService::SetWorldTimeAPIUrl(std::string url) {
  if (url.empty()) UrlOverride().reset();
  else UrlOverride() = std::move(url);
}

void InternetService::Initialize() { PollReachability(alive_).Forget(); }

// Takes the flag by value to keep it alive in the coroutine. After each wait the flag is tested
// before any member is touched, because the service may have been destroyed in those 2 seconds.
platform::Task<> InternetService::PollReachability(std::shared_ptr<bool> alive) {
  while (*alive) {
    isInternetAvailable_ = platform::Device::InternetReachability() != platform::NetworkReachability::NotReachable;
    // Without a frame loop (tools) the first check is the only one.
    if (!platform::FrameLoop::Current()) co_return;
    co_await platform::Delay(2.0, platform::TimeKind::Unscaled);
  }
}

platform::Task<std::optional<InternetService::WorldTimeAPIResponse>> InternetService::Query() {
  // Copied before the wait, so that logging afterwards does not go through the service's own
  // member.
  const std::shared_ptr<corbelin::ILogService> logger = logger_;
  platform::HttpResponse answer = co_await platform::HttpGetAsync(WorldTimeAPIUrl() + "/ip", timeouts_);
  std::optional<WorldTimeAPIResponse> response;
  if (answer.succeeded) {
    try {
      response = WorldTimeAPIResponse::FromJson(answer.body);
    } catch (const nlohmann::json::exception&) {
      response.reset();
    }
  }
  // Covers an unreadable body as well as a failed request. A JSON object that lacks the time
  // members still counts as a response and logs nothing.
  if (!response) logger->Error("No internet!");
  co_return response;
}

platform::Task<std::optional<platform::DateTime>> InternetService::GetCurrentTimeAsync() {
  std::optional<WorldTimeAPIResponse> response = co_await Query();
  if (!response) co_return std::nullopt;
  co_return InDeviceZone(response->GetDateTime());
}

platform::Task<std::optional<platform::DateTime>> InternetService::GetCurrentUTCTimeAsync() {
  std::optional<WorldTimeAPIResponse> response = co_await Query();
  if (!response) co_return std::nullopt;
  co_return InUtc(response->GetUTCDateTime());
}

platform::Task<bool> InternetService::IsDifferentDay(platform::DateTime timeCompare) {
  std::optional<platform::DateTime> now = co_await GetCurrentTimeAsync();
  // An unknown time counts as the same day, so a caller cannot tell it from a day that has not yet
  // passed.
  if (!now) co_return false;
  co_return IsDifferentDay(timeCompare, *now);
}

// Midnight plays no part: 23:00 to 01:00 the next day is 2 hours and gives false.
bool InternetService::IsDifferentDay(const platform::DateTime& timeCompare, const platform::DateTime& newTime) const {
  return InternetSecondsBetween(timeCompare, newTime) >= kDaySeconds;
}

// For example, 60 hours are 216000 s, or 2.5 days, and give 2. A newTime before timeCompare gives
// 0.
int InternetService::ToTalDiffDay(const platform::DateTime& timeCompare, const platform::DateTime& newTime) {
  const double seconds = InternetSecondsBetween(timeCompare, newTime);
  if (seconds < kDaySeconds) return 0;
  return static_cast<int>(seconds / kDaySeconds);
}

}  // namespace halvane
