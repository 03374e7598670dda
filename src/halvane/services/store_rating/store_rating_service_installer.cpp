/*
 * Registers the rating service and its handler with the container. The handler's constructor takes
 * an IStoreRatingService, so the first binding is what supplies it.
 */
#include "halvane/services/store_rating/store_rating_service_installer.h"

#include "halvane/services/store_rating/dummy_store_rating_service.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "platform/di/di_container.h"

namespace halvane {

void StoreRatingServiceInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<IStoreRatingService>().To<DummyStoreRatingService>().AsSingle().NonLazy();
  container.Bind<HalvaneStoreRatingHandler>().AsSingle().NonLazy();
}

}  // namespace halvane
