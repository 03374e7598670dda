#pragma once
// The buy and unlock buttons of the main scene act on one unlock type of a
// shop row: coins, a rewarded ad, or nothing for the other named values.
// A value outside that list (Shard, combined flags, stray numbers) is a data
// error and throws std::out_of_range naming it.

#include <functional>

#include "halvane/models/elements/unlock_type.h"

namespace pellucor {

enum class PurchaseKind { SoftCurrency, Ads, Nothing };

PurchaseKind DispatchUnlockType(halvane::UnlockType type);

// Runs `bySoftCurrency` or `byAds` as DispatchUnlockType sorts `type`, or
// neither; throws as it does, before running anything.
void DispatchPurchase(halvane::UnlockType type, const std::function<void()>& bySoftCurrency,
                      const std::function<void()>& byAds);

}  // namespace pellucor
