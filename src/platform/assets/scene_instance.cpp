/*
 * Loads the scene on first activation; if LoadScene throws, scene_ stays null and Activate() can
 * be called again.
 */
#include "platform/assets/scene_instance.h"

#include "platform/scene/scene_manager.h"

namespace platform {

void SceneInstance::Activate() {
  if (!scene_) scene_ = &manager_->LoadScene(key_, mode_);
}

}  // namespace platform
