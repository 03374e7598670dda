#pragma once
// Asks the blueprint server which archive belongs to a blueprint version.

#include <memory>
#include <string>

#include "corbelin/blueprint/archive/blueprint_info_data.h"
#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace corbelin::blueprint {

class FetchBlueprintInfo {
 public:
  using Inject = platform::Inject<IHandleUserDataServices, BlueprintConfig>;
  FetchBlueprintInfo(std::shared_ptr<IHandleUserDataServices> userData, std::shared_ptr<BlueprintConfig> config);
  virtual ~FetchBlueprintInfo() = default;

  // GETs `fetchUri` (on a worker thread, within the configured time-outs)
  // and returns data.blueprint of the JSON answer. Never fails: on any
  // failure the reason goes to the engine's error log and the stored record
  // is returned (a fresh, empty one when none is stored). Call and resume on
  // the main thread.
  virtual platform::Task<std::shared_ptr<BlueprintInfoData>> GetBlueprintInfo(std::string fetchUri);

  // data.blueprint of an information answer; throws on text that is not
  // JSON or lacks it.
  static BlueprintInfoData ParseInfo(const std::string& body);

 private:
  std::shared_ptr<IHandleUserDataServices> userData_;
  std::shared_ptr<BlueprintConfig> config_;
};

}  // namespace corbelin::blueprint
