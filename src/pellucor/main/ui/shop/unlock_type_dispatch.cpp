/*
 * Sorts an unlock type into coins, an ad or nothing, and runs the matching callback. Named types
 * go through the switch, two plain numbers are compared after it, and what is left throws.
 */
#include "pellucor/main/ui/shop/unlock_type_dispatch.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pellucor {

namespace {
// Named values that buy nothing: started packs and the full default set as
// the shop tables have them.
constexpr std::int32_t kStartedPack = 256;
constexpr std::int32_t kFullDefault = 318;
}  // namespace

PurchaseKind DispatchUnlockType(halvane::UnlockType type) {
  using halvane::UnlockType;
  switch (type) {
    case UnlockType::SoftCurrency:
      return PurchaseKind::SoftCurrency;
    case UnlockType::Ads:
      return PurchaseKind::Ads;
    // Listed one by one, not left to the default, so that a type added to the enum later throws
    // until it is sorted here.
    case UnlockType::All:
    case UnlockType::None:
    case UnlockType::Progression:
    case UnlockType::Gift:
    case UnlockType::DailyReward:
    case UnlockType::LuckySpin:
    case UnlockType::Default:
      return PurchaseKind::Nothing;
    default:
      break;
  }
  const auto value = static_cast<std::int32_t>(type);
  if (value == kStartedPack || value == kFullDefault) return PurchaseKind::Nothing;
  throw std::out_of_range("UnlockType " + std::to_string(value) + " cannot be bought or unlocked here");
}

void DispatchPurchase(halvane::UnlockType type, const std::function<void()>& bySoftCurrency,
                      const std::function<void()>& byAds) {
  switch (DispatchUnlockType(type)) {
    case PurchaseKind::SoftCurrency:
      // An empty callback is skipped, as calling an empty std::function would throw.
      if (bySoftCurrency) bySoftCurrency();
      break;
    case PurchaseKind::Ads:
      if (byAds) byAds();
      break;
    case PurchaseKind::Nothing:
      break;
  }
}

}  // namespace pellucor
