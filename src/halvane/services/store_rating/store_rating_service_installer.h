#pragma once
// Binds the store rating: IStoreRatingService to DummyStoreRatingService and
// HalvaneStoreRatingHandler, single instances made at start-up.

#include "platform/di/installer.h"

namespace halvane {

class StoreRatingServiceInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
