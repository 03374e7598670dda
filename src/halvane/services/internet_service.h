#pragma once
// InternetService: whether the device reaches the network, and the current
// time from a world-time web API (so time-gated rewards do not rest on the
// device clock alone), plus the template's different-day rule.
//
// Reachability is polled every 2 seconds of real time for the life of the
// service (true until the first check). Each time query sends its own GET of
// WorldTimeAPIUrl() + "/ip", with time-outs; its answer's "datetime" and
// "utc_datetime" members are ISO 8601 date-times with a UTC offset. A query
// that fails (no network, an error status, an answer that is not JSON, a
// missing or unreadable member) gives no time: callers must not take a
// failed reading for a date. A failure of the request itself is logged as
// "No internet!". Main thread; the request runs on a worker.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/json/date_time.h"
#include "platform/net/http_client.h"
#include "platform/tasks/task.h"

namespace halvane {

class IInternetService {
 public:
  virtual ~IInternetService() = default;
  // The world time in the device's local zone; none when the query fails.
  virtual platform::Task<std::optional<platform::DateTime>> GetCurrentTimeAsync() = 0;
  // The world time in UTC; none when the query fails.
  virtual platform::Task<std::optional<platform::DateTime>> GetCurrentUTCTimeAsync() = 0;
  virtual bool IsInternetAvailable() const = 0;
  // Whether a whole day has passed from `timeCompare` to the world time;
  // false when the time cannot be had.
  virtual platform::Task<bool> IsDifferentDay(platform::DateTime timeCompare) = 0;
  // True when `newTime` is at least 24 hours after `timeCompare`.
  virtual bool IsDifferentDay(const platform::DateTime& timeCompare, const platform::DateTime& newTime) const = 0;
};

class InternetService : public IInternetService, public platform::IInitializable {
 public:
  using Inject = platform::Inject<corbelin::ILogService>;
  using Interfaces = platform::Contracts<IInternetService, platform::IInitializable>;

  // The answer of the world-time API; only two members are read.
  struct WorldTimeAPIResponse {
    std::string Datetime;     // "datetime"
    std::string UtcDatetime;  // "utc_datetime"

    // Datetime / UtcDatetime read as ISO 8601; none when missing or unreadable.
    std::optional<platform::DateTime> GetDateTime() const;
    std::optional<platform::DateTime> GetUTCDateTime() const;
    // Throws nlohmann::json::exception for a body that is not a JSON object.
    static WorldTimeAPIResponse FromJson(const std::string& body);
  };

  explicit InternetService(std::shared_ptr<corbelin::ILogService> logger);
  ~InternetService() override;

  // The base address of the world-time API (its path is "/api"): the
  // ZEPHLY_WORLD_TIME_API_URL environment variable when set, else the
  // default. SetWorldTimeAPIUrl replaces it for the run.
  static std::string WorldTimeAPIUrl();
  static void SetWorldTimeAPIUrl(std::string url);
  static constexpr const char* kDefaultWorldTimeAPIUrl = "https://worldtime.zephly.invalid/api";

  // Starts the reachability poll and returns.
  void Initialize() override;

  platform::Task<std::optional<platform::DateTime>> GetCurrentTimeAsync() override;
  platform::Task<std::optional<platform::DateTime>> GetCurrentUTCTimeAsync() override;
  bool IsInternetAvailable() const override { return isInternetAvailable_; }
  platform::Task<bool> IsDifferentDay(platform::DateTime timeCompare) override;
  bool IsDifferentDay(const platform::DateTime& timeCompare, const platform::DateTime& newTime) const override;
  // Whole days from `timeCompare` to `newTime`, truncated; 0 below one day.
  static int ToTalDiffDay(const platform::DateTime& timeCompare, const platform::DateTime& newTime);

  void SetTimeouts(const platform::HttpTimeouts& timeouts) { timeouts_ = timeouts; }

 private:
  // The answer of one query; none when the request failed (logged).
  platform::Task<std::optional<WorldTimeAPIResponse>> Query();
  platform::Task<> PollReachability(std::shared_ptr<bool> alive);

  std::shared_ptr<corbelin::ILogService> logger_;
  // Read from worker threads too (the connection-lost popup's check).
  std::atomic<bool> isInternetAvailable_{true};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::HttpTimeouts timeouts_{5, 10};
};

}  // namespace halvane
