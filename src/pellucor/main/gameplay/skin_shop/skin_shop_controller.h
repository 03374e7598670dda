#pragma once
// Shows every skin preview (ShowSkinSignal) on the skin shop's cat, for the
// main scene's life. While the shop's cat is shown each preview comes with
// the upgrade sound and effect, also one of the texture already shown;
// previews fired elsewhere (suggestions, daily rewards) come without.

#include <memory>

#include "pellucor/main/gameplay/skin_shop/skin_shop_view.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class SkinShopController {
 public:
  using Inject = platform::Inject<platform::SignalSink, SkinShopView, SpawnVfxSystem, RunTimeData>;
  SkinShopController(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<SkinShopView> skinShopView,
                     std::shared_ptr<SpawnVfxSystem> spawnVfxSystem, std::shared_ptr<RunTimeData> runTimeData);

  void Init();
  void OnShowSkin(const ShowSkinSignal& signal);

 private:
  platform::Task<> ShowSkinAsync(ShowSkinSignal signal);

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<SkinShopView> skinShopView_;
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem_;
  std::shared_ptr<RunTimeData> runTimeData_;
  platform::SignalSubscription showSkin_;
  bool instanced_ = false;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
