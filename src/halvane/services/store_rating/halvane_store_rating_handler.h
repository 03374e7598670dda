#pragma once
// Remembers, across runs, that the player has rated the app (the preference
// "LD_StoreRating"; its presence is what counts), and asks for the store's
// rating page. No store is on this machine: the request is logged.

#include <memory>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/log/log_level.h"
#include "platform/di/inject.h"
#include "platform/storage/preference_store.h"

namespace halvane {

class HalvaneStoreRatingHandler {
 public:
  using Inject = platform::Inject<platform::PreferenceStore, corbelin::ILogService>;

  static constexpr const char* kStoreRatingKey = "LD_StoreRating";

  HalvaneStoreRatingHandler(std::shared_ptr<platform::PreferenceStore> preferences,
                            std::shared_ptr<corbelin::ILogService> logService)
      : preferences_(std::move(preferences)), logService_(std::move(logService)) {}

  void LaunchStoreRating();
  // true writes "TRUE" under "LD_StoreRating"; false does nothing (a mark
  // once written stays).
  void SetRating(bool isRating);
  bool IsRating() const;

 private:
  std::shared_ptr<platform::PreferenceStore> preferences_;
  std::shared_ptr<corbelin::ILogService> logService_;
};

}  // namespace halvane
