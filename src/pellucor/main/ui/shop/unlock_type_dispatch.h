#pragma once
// The buy and unlock buttons of the main scene act on one unlock type of a
// shop row: coins, a rewarded ad, or nothing for the other named values.
// A value outside that list (Shard, combined flags, stray numbers) is a data
// error and throws std::out_of_range naming it.

#include "halvane/models/elements/unlock_type.h"

namespace pellucor {

enum class PurchaseKind { SoftCurrency, Ads, Nothing };

PurchaseKind DispatchUnlockType(halvane::UnlockType type);

}  // namespace pellucor
