/*
 * Works out the current cat afresh on each call by scanning the shared cat record for the Select
 * state, so no separate pointer to it has to be kept in step. Changes go straight into the CatData
 * object the record holds and are then handed, with the store and the log, to SaveChangeNow. The
 * methods that change age or life points first obtain the cat through RequireCurrentCat, so a
 * missing cat stops them before anything is altered or saved.
 */
#include "pellucor/models/user_data/user_local_data_controller.h"

#include <stdexcept>

#include "corbelin/utilities/user_data/save_change.h"

namespace pellucor {

UserLocalDataController::UserLocalDataController(std::shared_ptr<CatLocalData> catLocalData,
                                                 std::shared_ptr<CatFoodLocalData> catFoodLocalData,
                                                 std::shared_ptr<PiggyBankLocalData> piggyBankLocalData,
                                                 std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices,
                                                 std::shared_ptr<corbelin::ILogService> logService)
    : catLocalData_(std::move(catLocalData)),
      catFoodLocalData_(std::move(catFoodLocalData)),
      piggyBankLocalData_(std::move(piggyBankLocalData)),
      userDataServices_(std::move(userDataServices)),
      logService_(std::move(logService)) {
  // Tests the member, not the parameter, which is null after the move. The lookups dereference the
  // record without a check of their own.
  if (!catLocalData_) throw std::invalid_argument("UserLocalDataController needs the CatLocalData record");
}

void UserLocalDataController::SaveChange(std::string_view what) const {
  corbelin::SaveChangeNow(userDataServices_, logService_, what);
}

std::shared_ptr<CatData> UserLocalDataController::GetCurrentCatData() {
  for (const auto& [id, cat] : catLocalData_->CharacterIdToCatData) {
    // Null entries are skipped. The id was just seen with a cat, so this lookup finds it and adds
    // nothing.
    if (cat && cat->CatState == CatState::Select) return GetCatDataById(id);
  }
  return nullptr;
}

std::shared_ptr<CatData> UserLocalDataController::GetCatDataById(const std::string& id) {
  // An id stored with a null cat counts as unknown, and the line below overwrites it. The added
  // cat is not saved here; SelectCat saves after its own change.
  if (auto* found = catLocalData_->CharacterIdToCatData.Find(id); found != nullptr && *found) return *found;
  return catLocalData_->CharacterIdToCatData.InsertOrAssign(id, std::make_shared<CatData>(id));
}

std::shared_ptr<CatData> UserLocalDataController::SelectCat(const std::string& id) {
  std::shared_ptr<CatData> cat = GetCatDataById(id);
  cat->CatState = CatState::Select;
  SaveChange("the choice of a cat");
  return cat;
}

CatData& UserLocalDataController::RequireCurrentCat() {
  std::shared_ptr<CatData> cat = GetCurrentCatData();
  if (!cat) throw std::logic_error("UserLocalDataController: no cat is selected yet");
  // The reference stays valid after the local pointer is gone because the record still owns the
  // cat.
  return *cat;
}

void UserLocalDataController::AddMonthToCurrentCat(std::int32_t months) {
  RequireCurrentCat().CatStat.Months += months;
  SaveChange("the cat's new age");
}

void UserLocalDataController::AddLifeStatToCurrentCat(float points, CutSceneOption option) {
  // Checked before the cat is looked up, so a bad option is reported as such even when no cat is
  // selected, and the switch needs no default.
  if (option != CutSceneOption::Good && option != CutSceneOption::Bad && option != CutSceneOption::Hybrid) {
    throw std::out_of_range("option: " + std::to_string(static_cast<int>(option)) + " is not a cut-scene ending");
  }
  CatData& cat = RequireCurrentCat();
  switch (option) {
    case CutSceneOption::Good:
      AddCatHeavenLifeStat(cat, points);
      break;
    case CutSceneOption::Bad:
      AddCatHellLifeStat(cat, points);
      break;
    // Not a split: 2 points raise both HellPoint and HeavenPoint by 2, and the single save below
    // covers both.
    case CutSceneOption::Hybrid:
      AddCatHellLifeStat(cat, points);
      AddCatHeavenLifeStat(cat, points);
      break;
  }
  SaveChange("the cat's new life points");
}

}  // namespace pellucor
