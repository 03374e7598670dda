/*
 * Pays for a shop row from the balance of the row's currency, or refuses and shows a notice.
 */
#include "pellucor/main/ui/shop/soft_currency_payment.h"

#include <string>

#include <fmt/format.h>

#include "pellucor/extensions/static_value/static_value.h"

namespace pellucor {

platform::Task<bool> PayWithSoftCurrency(halvane::HalvaneInventoryDataController& inventory,
                                         ScreenProvider& screenProvider, const halvane::HalvaneShopRecord& shopRow,
                                         const SoftCurrencyPaymentOptions& options) {
  const int balance = inventory.GetCurrencyValue(shopRow.CurrencyID);
  // A balance equal to the price is enough: at a price of 100, 100 pays and 99 is refused.
  if (balance < shopRow.Price) {
    if (options.logService) {
      options.logService->Log(
          fmt::format("Not Enough {}\nCurrent: {}, Needed: {}", shopRow.CurrencyID, balance, shopRow.Price),
          corbelin::LogLevel::LOG);
    }
    // Not awaited, so the caller has its false while the notice may still be opening.
    screenProvider.ShowNotify(std::string(NotifyId::DontHasEnoughCoin), options.showMREC).Forget();
    return platform::Task<bool>::FromResult(false);
  }
  return inventory.AddCurrency(-shopRow.Price, shopRow.CurrencyID);
}

}  // namespace pellucor
