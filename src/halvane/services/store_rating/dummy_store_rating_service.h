#pragma once
// The store rating of this platform: logs "Launch Rating" in cyan and opens
// the app's store page (platform::sdk::StorePage, which shows the address);
// completes at once.

#include <memory>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/store_rating/i_store_rating_service.h"
#include "platform/di/inject.h"

namespace halvane {

class DummyStoreRatingService : public IStoreRatingService {
 public:
  using Inject = platform::Inject<corbelin::ILogService>;
  using Interfaces = platform::Contracts<IStoreRatingService>;

  explicit DummyStoreRatingService(std::shared_ptr<corbelin::ILogService> logService)
      : logService_(std::move(logService)) {}

  platform::Task<> LaunchStoreRating() override;

 private:
  std::shared_ptr<corbelin::ILogService> logService_;
};

}  // namespace halvane
