#pragma once
// The result of a scene load: the scene once it is active. A scene loaded
// with activateOnLoad false waits, built nowhere, until Activate().

#include <string>
#include <utility>

#include "platform/scene/fwd.h"

namespace platform {

class SceneInstance {
 public:
  SceneInstance(SceneManager& manager, std::string key, LoadSceneMode mode)
      : manager_(&manager), key_(std::move(key)), mode_(mode) {}

  // The loaded scene; null until activated.
  Scene* GetScene() const { return scene_; }
  const std::string& Key() const { return key_; }
  LoadSceneMode Mode() const { return mode_; }
  bool IsActivated() const { return scene_ != nullptr; }
  // Builds the scene with the SceneManager (once; later calls do nothing).
  // A builder's exception reaches the caller.
  void Activate();

 private:
  SceneManager* manager_;
  std::string key_;
  LoadSceneMode mode_;
  Scene* scene_ = nullptr;
};

}  // namespace platform
