/*
 * Keeps the coloring progress in one shared record and reports it to analytics. Starting a level
 * only tracks an event; passing one tracks, updates the record and starts a save that nobody waits
 * for. CurrentLevel() reads the record live, so the order of the steps in PassCurrentLevel decides
 * which level each of them sees.
 */
#include "tintfold/models/mirravel_level_data_controller.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "corbelin/utilities/extension/dictionary_extensions.h"
#include "corbelin_services/analytics/custom_event.h"
#include "platform/core/exception_text.h"
#include "platform/tasks/task.h"

namespace tintfold {
namespace {

// The shared pointers are taken by value so that services, record and log outlive the caller while
// the save is under way.
platform::Task<> SaveAndLog(std::shared_ptr<corbelin::IHandleUserDataServices> services,
                            std::shared_ptr<MirravelLevelLocalData> record,
                            std::shared_ptr<corbelin::ILogService> log) {
  try {
    // The call stands inside the try as well, so an exception thrown by Save itself is logged just
    // like one that arrives while awaiting. The task is forgotten by its caller, which leaves this
    // handler as the place where a failure is reported.
    platform::Task<> saving = services->Save(std::move(record), true);
    co_await saving;
  } catch (...) {
    log->Error("The coloring progress could not be saved after a passed level: " +
               platform::DescribeException(std::current_exception()));
  }
}

}  // namespace

MirravelLevelDataController::MirravelLevelDataController(
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
    std::shared_ptr<MirravelLevelDataBlueprint> levelDataBlueprint,
    std::shared_ptr<MirravelLevelLocalData> levelLocalData,
    std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices, std::shared_ptr<corbelin::ILogService> logService)
    : analyticServices_(std::move(analyticServices)),
      levelDataBlueprint_(std::move(levelDataBlueprint)),
      levelLocalData_(std::move(levelLocalData)),
      userDataServices_(std::move(userDataServices)),
      logService_(std::move(logService)) {}

int MirravelLevelDataController::CurrentLoopLevel() const {
  const int count = static_cast<int>(levelDataBlueprint_->Count());
  if (count <= 0) throw std::logic_error("The level table MirravelLevelData has no rows to loop over");
  // With 10 rows, level 7 stays 7, level 10 has remainder 0 and becomes 10, and level 23 becomes
  // 3. The result is thus a row number counted from 1, not an index from 0.
  const int r = CurrentLevel() % count;
  return r != 0 ? r : count;
}

halvane::LevelData::Status MirravelLevelDataController::GetLevelStatus(int level) {
  // Asking for an unknown level inserts it, so this getter changes the record and cannot be const.
  return corbelin::DictionaryExtensions::GetOrAdd(levelLocalData_->LevelToStatus, level,
                                                  [] { return halvane::LevelData::Status::Locked; });
}

void MirravelLevelDataController::StartLevel() {
  corbelin::EventFields properties = corbelin::EventFields::object();
  properties["level"] = CurrentLevel();
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(kLevelStartEvent, std::move(properties)));
}

void MirravelLevelDataController::PassCurrentLevel(float time) {
  corbelin::EventFields properties = corbelin::EventFields::object();
  properties["level"] = CurrentLevel();
  properties["time"] = time;
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(kLevelCompletedEvent, std::move(properties)));
  levelLocalData_->LevelToStatus[CurrentLevel()] = halvane::LevelData::Status::Passed;
  // Must stay after the event and the status, which both read CurrentLevel(). Passing level 7
  // tracks 7, marks 7 as Passed and only then sets 8, so the save below holds both changes.
  levelLocalData_->CurrentLevel = CurrentLevel() + 1;
  SaveAndLog(userDataServices_, levelLocalData_, logService_).Forget();
}

}  // namespace tintfold
