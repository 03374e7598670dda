#include "corbelin/screenflow/game_queue_action_installer.h"

namespace corbelin {

void GameQueueActionInstaller::InstallBindings() {}

}  // namespace corbelin
