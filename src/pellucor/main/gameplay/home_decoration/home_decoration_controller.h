#pragma once
// Shows in the room the decoration item the upgrade screen names
// (ShowDecorationItemSignal): the slot of the item's category swaps its
// object for the item's, with the upgrade effect and sound. The same item
// again changes nothing. Lives as long as the main scene.

#include <map>
#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "pellucor/main/gameplay/home_decoration/home_decoration_view.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class HomeDecorationController {
 public:
  using Inject = platform::Inject<HomeDecorationView, platform::SignalSink, corbelin::IGameAssets, SpawnVfxSystem>;
  // Runs Init; a category with two slots throws std::invalid_argument.
  HomeDecorationController(std::shared_ptr<HomeDecorationView> view, std::shared_ptr<platform::SignalSink> signalBus,
                           std::shared_ptr<corbelin::IGameAssets> gameAssets,
                           std::shared_ptr<SpawnVfxSystem> spawnVfxSystem);

  void Init();
  // A category without a slot fails with std::out_of_range naming it.
  platform::Task<> ShowItem(ShowDecorationItemSignal signal);

  DecorationHolderView* HolderOf(const std::string& category) const;

 private:
  void OnUpgrade(const DecorationHolderView& holder);

  std::shared_ptr<HomeDecorationView> view_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem_;
  std::map<std::string, platform::ObjectRef<DecorationHolderView>> categoryToTransform_;
  platform::SignalSubscription showItem_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
