#pragma once
// The coin check of the main scene's shops: a shop row is paid in its own
// currency only when the player holds its whole price.

#include <memory>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/tasks/task.h"

namespace pellucor {

struct SoftCurrencyPaymentOptions {
  // Where "Not Enough {id}\nCurrent: {balance}, Needed: {price}" goes on a
  // short balance; none logs nothing.
  std::shared_ptr<corbelin::ILogService> logService;
  // Whether the "DontHasEnoughCoin" notice carries the medium-rectangle ad.
  bool showMREC = true;
};

// With a balance of the row's CurrencyID below its Price: logs (when a log
// is given), starts the "DontHasEnoughCoin" notice and gives a finished
// false. Otherwise takes the price off the balance (no flying coins) and
// gives true once paid, which is before this returns.
platform::Task<bool> PayWithSoftCurrency(halvane::HalvaneInventoryDataController& inventory,
                                         ScreenProvider& screenProvider, const halvane::HalvaneShopRecord& shopRow,
                                         const SoftCurrencyPaymentOptions& options);

}  // namespace pellucor
