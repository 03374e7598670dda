/*
 * Lists the record classes and data controllers, then uses those lists to fill the container.
 * RegisterTemplateLocalData has to run first, because the two binding functions only walk the
 * families it fills. A record class goes into the load list and, when it names a controller, into
 * LocalDataOwners as well; BindLocalDataRecords looks there to decide whether the record is bound
 * for its owner or through the general type family. UserDataManager, bound at the end of that
 * step, later uses the same two lists to load the stored values.
 */
#include "halvane/models/local_datas/template_local_data.h"

#include <typeindex>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "corbelin/utilities/user_data/local_data_text.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_data.h"
#include "halvane/ftue/halvane_ftue_data.h"
#include "halvane/ftue/halvane_ftue_data_controller.h"
#include "halvane/high_score/halvane_high_score_data.h"
#include "halvane/high_score/halvane_high_score_data_controller.h"
#include "halvane/models/controllers/data_controller_family.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_common_controller.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/record_texts.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/models/local_datas/halvane_ads_data.h"
#include "halvane/models/local_datas/halvane_common_data.h"
#include "halvane/models/local_datas/halvane_game_session_data.h"
#include "halvane/models/local_datas/halvane_inventory_data.h"
#include "halvane/models/local_datas/halvane_user_level_data.h"
#include "halvane/models/local_datas/halvane_user_setting_data.h"
#include "halvane/models/local_datas/local_data_owners.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/quest/halvane_quest_progress.h"
#include "halvane/quest/quest_kinds.h"
#include "halvane/racing_event/halvane_event_racing_data.h"
#include "halvane/racing_event/halvane_event_racing_data_controller.h"
#include "platform/di/di_container.h"

namespace halvane {
namespace {

// Enters the class in both lists: the first makes it part of loading and binding, the second tells
// who receives it. R must name a Controller, or LocalDataOwners::Add does not compile.
template <class R>
void AddRecord() {
  corbelin::LocalDataFamily::Add<R>();
  LocalDataOwners::Add<R>();
}

}  // namespace

void RegisterTemplateLocalData() {
  // The large records write their stored texts without building documents.
  corbelin::RegisterLocalDataText(typeid(HalvaneInventoryData), [](const corbelin::ILocalData& record) {
    // The cast needs no check as long as the function is registered under the typeid of the very
    // class it casts to; keep the two in step when adding a record.
    return StoredText(static_cast<const HalvaneInventoryData&>(record));
  });
  corbelin::RegisterLocalDataText(typeid(HalvaneUserLevelData), [](const corbelin::ILocalData& record) {
    return StoredText(static_cast<const HalvaneUserLevelData&>(record));
  });
  // New records are added here, and the controller of each in the list further down: loading
  // resolves that controller to reach the live record.
  AddRecord<HalvaneInventoryData>();
  AddRecord<HalvaneUserLevelData>();
  AddRecord<HalvaneUserSettingData>();
  AddRecord<HalvaneAdsData>();
  AddRecord<HalvaneCommonData>();
  AddRecord<HalvaneGameSessionData>();
  AddRecord<HalvaneDailyRewardData>();
  AddRecord<HalvaneFTUEData>();
  AddRecord<HalvaneHighScoreData>();
  // Names no controller: bound for everyone. Its progress entries name
  // their classes, which must be known before anything is read.
  RegisterQuestProgressTypes();
  // Entered in the load list only, without AddRecord, so LocalDataOwners::Find returns nothing for
  // it and both binding and loading take their path for records without an owner.
  corbelin::LocalDataFamily::Add<HalvaneQuestProgress>();
  AddRecord<HalvaneEventRacingData>();

  DataControllerFamily::Add<HalvaneInventoryDataController>();
  DataControllerFamily::Add<HalvaneLevelDataController>();
  DataControllerFamily::Add<HalvaneSettingDataController>();
  DataControllerFamily::Add<HalvaneGameSessionDataController>();
  DataControllerFamily::Add<HalvaneAdsController>();
  DataControllerFamily::Add<HalvaneCommonController>();
  DataControllerFamily::Add<HalvaneDailyRewardController>();
  DataControllerFamily::Add<HalvaneFTUEDataController>();
  DataControllerFamily::Add<HalvaneHighScoreDataController>();
  DataControllerFamily::Add<HalvaneEventRacingDataController>();
}

// Each type takes one of two paths. HalvaneAdsData, for example, has an owner entry, so its
// bindRecord makes an instance visible to HalvaneAdsController alone; HalvaneQuestProgress has
// none and is looked up among the plain members.
void BindLocalDataRecords(platform::DiContainer& container, corbelin::ILogService& log) {
  const auto plainMembers = corbelin::TypeFamily<corbelin::ILocalData>::Members();
  for (const corbelin::LocalDataType& type : corbelin::LocalDataFamily::Types()) {
    if (auto owner = LocalDataOwners::Find(type.type)) {
      owner->bindRecord(container, log);
      // An owned record must not reach the search below, which would give it a second binding
      // outside its controller.
      continue;
    }
    for (const auto& member : plainMembers) {
      // The two families describe a class differently, so they are compared by type_index. A type
      // without a match gets no binding in this loop.
      if (std::type_index(*member.id->info) == type.type) {
        member.bindSelf(container, false);
        // One binding per record class is enough; a second would make requests for it ambiguous or
        // split its state between instances.
        break;
      }
    }
  }
  container.Bind<UserDataManager>().AsCached();
}

// The controllers get their records by injection, so the container needs the bindings of
// BindLocalDataRecords by the time a controller is resolved.
void BindDataControllers(platform::DiContainer& container) { DataControllerFamily::BindAll(container); }

}  // namespace halvane
