#pragma once
// Remembers, across runs, that the player has rated the app (the preference
// "LD_StoreRating"; its presence is what counts), and forwards the request
// to open the rating to the bound IStoreRatingService.

#include <memory>

#include "halvane/services/store_rating/i_store_rating_service.h"
#include "platform/di/inject.h"
#include "platform/storage/preference_store.h"

namespace halvane {

class HalvaneStoreRatingHandler {
 public:
  using Inject = platform::Inject<IStoreRatingService, platform::PreferenceStore>;

  static constexpr const char* kStoreRatingKey = "LD_StoreRating";

  HalvaneStoreRatingHandler(std::shared_ptr<IStoreRatingService> storeRatingService,
                            std::shared_ptr<platform::PreferenceStore> preferences)
      : storeRatingService_(std::move(storeRatingService)), preferences_(std::move(preferences)) {}

  // Starts the service's LaunchStoreRating without waiting for it.
  void LaunchStoreRating();
  // true writes "TRUE" under "LD_StoreRating"; false does nothing (a mark
  // once written stays).
  void SetRating(bool isRating);
  bool IsRating() const;

 private:
  std::shared_ptr<IStoreRatingService> storeRatingService_;
  std::shared_ptr<platform::PreferenceStore> preferences_;
};

}  // namespace halvane
