#pragma once
// The one service over the player's cats: the current cat, its age and its
// life points. Each change of the cat's age, life points or choice is
// written to the device at once through the player-data store, so that a
// reward the player has seen survives a kill; the store also saves it with
// all player data.
//
// Container: bound to itself, cached, on demand, in the project container
// (it lives for the whole app).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "pellucor/models/user_data/cat_food_local_data.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "platform/di/inject.h"

namespace pellucor {

class UserLocalDataController {
 public:
  using Inject = platform::Inject<CatLocalData, CatFoodLocalData, PiggyBankLocalData,
                                  corbelin::IHandleUserDataServices, corbelin::ILogService>;
  // Only the cat record is used; the other two are held for their owners.
  // Without a store the changes stay in memory.
  UserLocalDataController(std::shared_ptr<CatLocalData> catLocalData, std::shared_ptr<CatFoodLocalData> catFoodLocalData,
                          std::shared_ptr<PiggyBankLocalData> piggyBankLocalData,
                          std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr,
                          std::shared_ptr<corbelin::ILogService> logService = nullptr);

  // The first cat, in the order the cats were added, whose state is Select;
  // null before adoption.
  std::shared_ptr<CatData> GetCurrentCatData();
  // The cat of `id`; asking for an unknown id adds an Owned cat with new
  // stats and returns it.
  std::shared_ptr<CatData> GetCatDataById(const std::string& id);
  // Gets or adds the cat and makes it Select; other cats keep their state.
  std::shared_ptr<CatData> SelectCat(const std::string& id);

  // Both require a current cat and throw std::logic_error, changing nothing,
  // when there is none.
  void AddMonthToCurrentCat(std::int32_t months);
  // Good adds to HeavenPoint, Bad to HellPoint, Hybrid the same points to
  // both; any other value throws std::out_of_range naming "option" and
  // changes nothing.
  void AddLifeStatToCurrentCat(float points, CutSceneOption option);

  static void AddCatHeavenLifeStat(CatData& cat, float points) { cat.CatStat.HeavenPoint += points; }
  static void AddCatHellLifeStat(CatData& cat, float points) { cat.CatStat.HellPoint += points; }

  std::shared_ptr<CatLocalData> Record() const { return catLocalData_; }

 private:
  CatData& RequireCurrentCat();
  void SaveChange(std::string_view what) const;

  std::shared_ptr<CatLocalData> catLocalData_;
  std::shared_ptr<CatFoodLocalData> catFoodLocalData_;
  std::shared_ptr<PiggyBankLocalData> piggyBankLocalData_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  std::shared_ptr<corbelin::ILogService> logService_;
};

}  // namespace pellucor
