#pragma once
// Makes a change of the player's data durable at once. The controllers of
// balances and belongings call it right after they applied a change, so that
// what the player has just seen (coins, an owned item, the cat's age) is on
// the device before anything else happens: the records that changed are
// written in one transaction (IHandleUserDataServices::SaveChanged). Without
// a store nothing is written; a failed write is logged naming `what` and the
// game goes on.

#include <memory>
#include <string_view>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"

namespace corbelin {

void SaveChangeNow(const std::shared_ptr<IHandleUserDataServices>& store, const std::shared_ptr<ILogService>& log,
                   std::string_view what);

}  // namespace corbelin
