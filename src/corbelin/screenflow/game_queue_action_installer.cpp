/*
 * Binds the action queue's services and context as cached, so repeated requests to the container
 * share one instance of each.
 */
#include "corbelin/screenflow/game_queue_action_installer.h"

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/queue_action/game_queue_action_services.h"
#include "platform/di/di_container.h"

namespace corbelin {

void GameQueueActionInstaller::InstallBindings() {
  Container().Bind<GameQueueActionServices>().AsCached();
  Container().Bind<GameQueueActionContext>().AsCached();
}

}  // namespace corbelin
