#pragma once
// Creates configured pools when its scene starts (on Awake or Start), or
// when CreateStartupPools is called; only the first creation does anything.

#include <vector>

#include "platform/scene/game_object.h"

namespace corbelin {

enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };

struct StartupPoolModel {
  int size = 0;
  platform::ObjectRef<platform::GameObject> prefab;
};

class StartupPool : public platform::Cloneable<StartupPool> {
 public:
  StartupPool() = default;
  StartupPool(StartupPoolMode mode, std::vector<StartupPoolModel> pools)
      : startupPoolMode_(mode), startupPools_(std::move(pools)) {}

  // Creates each pool through ObjectPoolManager::Instance(), in order, once.
  void CreateStartupPools();
  bool StartupPoolsCreated() const { return startupPoolsCreated_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  StartupPoolMode startupPoolMode_ = StartupPoolMode::Awake;
  std::vector<StartupPoolModel> startupPools_;
  bool startupPoolsCreated_ = false;
};

}  // namespace corbelin
