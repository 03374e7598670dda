#pragma once
// The game's start-up on a given engine: the game's types, object templates
// and scenes registered, the project container installed with
// ZephlyProjectContext over the player's preference store, and Start()
// opening the first scene, from where the game goes on by itself to
// "0.LoadingScene" and "1.MainScene" as frames run. Used by the app, the
// start-up tests and the start-up benchmark.

#include <memory>

#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/storage/preference_store.h"

namespace pellucor {

struct GameBootOptions {
  // Simulated ads: no app-open ad is waited for while loading.
  bool noAppOpenWait = false;
  // The third-party services run over simulated SDKs scripted to serve,
  // with the configuration "GameConfigs/SimulatedThirdPartiesConfig"
  // (every network on); what the analytics back ends get is recorded in
  // the data folder.
  bool simulatedSdks = false;
};

// The app's bundle identifier.
inline constexpr const char* kBundleIdentifier = "com.vardo.zephly";
// The third-party configuration of a start with simulated SDKs.
inline constexpr const char* kSimulatedThirdPartiesConfigPath = "GameConfigs/SimulatedThirdPartiesConfig";

class GameBoot {
 public:
  // Registers and installs; nothing runs before Start().
  GameBoot(platform::Engine& engine, std::shared_ptr<platform::PreferenceStore> prefs, GameBootOptions options = {});
  // Ends the project container (after the scenes' containers, which the
  // caller's engine ends).
  ~GameBoot();
  GameBoot(const GameBoot&) = delete;
  GameBoot& operator=(const GameBoot&) = delete;

  // Opens the first scene.
  void Start();

  platform::ProjectContext& Project() { return *project_; }
  platform::DiContainer& Container() { return project_->Container(); }

 private:
  platform::Engine& engine_;
  std::unique_ptr<platform::ProjectContext> project_;
};

}  // namespace pellucor
