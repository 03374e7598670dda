/*
 * Passes rating requests to the store service and keeps the rated mark as a preference key.
 */
#include "halvane/services/store_rating/halvane_store_rating_handler.h"

namespace halvane {

void HalvaneStoreRatingHandler::LaunchStoreRating() { storeRatingService_->LaunchStoreRating().Forget(); }

void HalvaneStoreRatingHandler::SetRating(bool isRating) {
  if (isRating) preferences_->SetString(kStoreRatingKey, "TRUE");
}

// Tests only for the key, so the stored text does not matter.
bool HalvaneStoreRatingHandler::IsRating() const { return preferences_->HasKey(kStoreRatingKey); }

}  // namespace halvane
