/*
 * Requests the blueprint information on a worker thread and falls back to the stored record when
 * that fails. The worker turns its outcome into an Answer, so the error crosses back as data and
 * is logged by the awaiting method. User data is touched only after that await, never on the
 * worker. A fetched answer is returned without being saved here.
 */
#include "corbelin/blueprint/archive/fetch_blueprint_info.h"

#include <exception>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/archive/blueprint_http.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/tasks/thread_switch.h"

namespace corbelin::blueprint {
namespace {

// Exactly one of the two is set: `info` after a successful parse, otherwise `error`.
struct Answer {
  std::optional<BlueprintInfoData> info;
  std::exception_ptr error;
};

// The request and the parse, on a worker thread; never throws.
platform::Task<Answer> RequestOnWorker(std::string uri, HttpTimeouts timeouts) {
  co_await platform::SwitchToWorkerThread();
  Answer answer;
  try {
    // A failed request and an unusable body both land in the catch below, so either one leads to
    // the stored record.
    answer.info = FetchBlueprintInfo::ParseInfo(blueprint::HttpGetText(uri, timeouts));
  } catch (...) {
    answer.error = std::current_exception();
  }
  co_return answer;
}

}  // namespace

FetchBlueprintInfo::FetchBlueprintInfo(std::shared_ptr<IHandleUserDataServices> userData,
                                       std::shared_ptr<BlueprintConfig> config)
    : userData_(std::move(userData)), config_(std::move(config)) {}

BlueprintInfoData FetchBlueprintInfo::ParseInfo(const std::string& body) {
  const nlohmann::json json = nlohmann::json::parse(body);
  // at() throws when a key is missing, whereas operator[] on a const json would be undefined
  // behaviour.
  const nlohmann::json& blueprint = json.at("data").at("blueprint");
  BlueprintInfoData info;
  // Members may be absent: {"data":{"blueprint":{"Version":"7"}}} gives Version "7" with an empty
  // Hash and Url, and counts as a success.
  from_json(blueprint, info);
  return info;
}

platform::Task<std::shared_ptr<BlueprintInfoData>> FetchBlueprintInfo::GetBlueprintInfo(std::string fetchUri) {
  const HttpTimeouts timeouts{config_->connectTimeoutSeconds, config_->requestTimeoutSeconds};
  // The address is copied, not moved, because the error message below still needs it.
  platform::Task<Answer> request = RequestOnWorker(fetchUri, timeouts);
  Answer answer = co_await request;
  if (answer.info) co_return std::make_shared<BlueprintInfoData>(std::move(*answer.info));
  platform::LogConsole::Instance().Error("[BlueprintReader] Cannot get the blueprint information from " + fetchUri +
                                         ": " + platform::DescribeException(answer.error));
  platform::Task<std::shared_ptr<BlueprintInfoData>> stored = userData_->Load<BlueprintInfoData>();
  std::shared_ptr<BlueprintInfoData> record = co_await stored;
  // Callers can use the result without a null check, but its fields may be empty.
  if (!record) record = std::make_shared<BlueprintInfoData>();
  co_return record;
}

}  // namespace corbelin::blueprint
