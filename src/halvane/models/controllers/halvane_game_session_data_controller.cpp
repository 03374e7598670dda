/*
 * Adds one to the stored start count each time the loaded-data signal arrives.
 */
#include "halvane/models/controllers/halvane_game_session_data_controller.h"

#include <utility>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"

namespace halvane {

HalvaneGameSessionDataController::HalvaneGameSessionDataController(std::shared_ptr<HalvaneGameSessionData> record,
                                                                   std::shared_ptr<platform::SignalSink> signalBus)
    : record_(std::move(record)), signalBus_(std::move(signalBus)) {}

void HalvaneGameSessionDataController::Initialize() {
  // The handler captures this, so the subscription is kept in a member that goes away with the
  // controller.
  userDataLoaded_ = signalBus_->Subscribe<corbelin::UserDataLoadedSignal>([this] { record_->OpenTime += 1; });
}

}  // namespace halvane
