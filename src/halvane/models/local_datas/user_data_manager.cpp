/*
 * Runs the start-up load: it reads all records from the store in one call, then goes through them
 * in order, finds the live instance of each, copies the values in and hands that instance to the
 * store.
 */
#include "halvane/models/local_datas/user_data_manager.h"

#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/user_data/base_handle_user_data_services.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "halvane/models/local_datas/local_data_owners.h"

namespace halvane {

// The container is kept as a plain pointer and not owned, so it must outlive this object and any
// load in progress.
UserDataManager::UserDataManager(platform::DiContainer& container, std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : container_(&container), signalBus_(std::move(signalBus)), userDataServices_(std::move(userDataServices)) {}

platform::Task<> UserDataManager::LoadUserData() {
  // Load by type list and ReplaceCached are called on the base class, so a store that implements
  // just the interface is refused before anything is read.
  auto store = std::dynamic_pointer_cast<corbelin::BaseHandleUserDataServices>(userDataServices_);
  if (!store) {
    throw corbelin::InvalidOperationError("The player-data store cannot hand its records to their owners");
  }
  // Kept in a local so that the same list is used before and after the wait: types[i] and
  // loaded[i] belong together by position.
  const std::vector<corbelin::LocalDataType> types = corbelin::LocalDataFamily::Types();
  platform::Task<std::vector<std::shared_ptr<corbelin::ILocalData>>> loading = store->Load(types);
  const std::vector<std::shared_ptr<corbelin::ILocalData>> loaded = co_await loading;
  for (std::size_t i = 0; i < types.size() && i < loaded.size(); ++i) {
    std::shared_ptr<corbelin::ILocalData> live;
    // An owner entry without a controller has an empty liveRecord; calling it would throw, so such
    // a record is resolved like one without an entry.
    if (auto owner = LocalDataOwners::Find(types[i].type); owner && owner->liveRecord) {
      live = owner->liveRecord(*container_);
    } else {
      live = corbelin::LocalDataFamily::Resolve(types[i], *container_);
    }
    if (!live) {
      throw corbelin::InvalidOperationError("No live instance of the record " + std::string(types[i].name));
    }
    // Values are copied, not pointers swapped, because the controller already holds this instance
    // and would go on using the old one.
    live->CopyFrom(*loaded[i]);
    store->ReplaceCached(corbelin::BaseHandleUserDataServices::KeyOf(types[i]), live);
  }
  signalBus_->Fire(corbelin::UserDataLoadedSignal{});
}

}  // namespace halvane
