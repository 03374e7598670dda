/*
 * Logs the launch, when there is a logger, and opens the store page for the application's own
 * identifier, without waiting for the player to do anything.
 */
#include "halvane/services/store_rating/dummy_store_rating_service.h"

#include "platform/core/application.h"
#include "platform/core/color.h"
#include "platform/sdk/store_page.h"

namespace halvane {

platform::Task<> DummyStoreRatingService::LaunchStoreRating() {
  if (logService_) logService_->LogWithColor("Launch Rating", platform::Color{0.0F, 1.0F, 1.0F, 1.0F});
  platform::sdk::StorePage::Instance().Open(platform::Application::Instance().Identifier());
  return platform::Task<>::Completed();
}

}  // namespace halvane
