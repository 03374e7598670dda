#pragma once
// The scene "1.MainScene": the UI canvas with its show, hidden and overlay
// roots, the object carrying the next-state handler, and a scene context over
// the project container installed with MainSceneInstaller. Its container is
// made each time the scene is loaded and ends with the scene.

#include <functional>
#include <string_view>

#include "platform/di/scene_context.h"
#include "platform/scene/fwd.h"

namespace pellucor {

inline constexpr std::string_view kMainSceneName = "1.MainScene";

// More bindings for the scene's container, made after MainSceneInstaller's
// (tests and tools add stand-ins this way).
using MainSceneExtraInstall = std::function<void(platform::SceneContext&)>;

// Registers "1.MainScene", and an empty "2.MirravelScene" unless a coloring
// scene is registered already.
void RegisterMainScene(platform::SceneManager& scenes, MainSceneExtraInstall extraInstall = {});

}  // namespace pellucor
