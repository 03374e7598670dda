#pragma once
// Opens the app's rating in the store.

#include "platform/tasks/task.h"

namespace halvane {

class IStoreRatingService {
 public:
  virtual ~IStoreRatingService() = default;
  virtual platform::Task<> LaunchStoreRating() = 0;
};

}  // namespace halvane
