#pragma once
// The scene "1.MainScene": the UI canvas with its show, hidden and overlay
// roots, the object carrying the next-state handler, and a scene context over
// the project container installed with MainSceneInstaller. Its container is
// made each time the scene is loaded and ends with the scene.

#include <string_view>

#include "platform/scene/scene_manager.h"

namespace pellucor {

inline constexpr std::string_view kMainSceneName = "1.MainScene";

void RegisterMainScene(platform::SceneManager& scenes);

}  // namespace pellucor
