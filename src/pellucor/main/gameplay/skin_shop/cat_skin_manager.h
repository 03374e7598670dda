#pragma once
// On a cat model: each time the model is enabled it puts on the skin the
// player has selected and takes the size of the cat's age, then follows the
// skin previews (ShowSkinSignal) until it is disabled. A preview that was
// not bought therefore leaves with the next disabling. It asks the current
// scene container for its services when it is created.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace pellucor {

class CatSkinManager : public platform::Cloneable<CatSkinManager> {
 public:
  CatSkinManager() = default;
  CatSkinManager(const CatSkinManager& other) : Cloneable(other), skinMeshItem(other.skinMeshItem) {}

  using InjectMethod = platform::Inject<platform::SignalSink, halvane::HalvaneInventoryDataController, RunTimeData,
                                        CatScaleHelper>;
  void Construct(std::shared_ptr<platform::SignalSink> signalBus,
                 std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                 std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<CatScaleHelper> catScaleHelper) {
    Init(std::move(signalBus), std::move(inventoryDataController), std::move(runTimeData), std::move(catScaleHelper));
  }
  void Init(std::shared_ptr<platform::SignalSink> signalBus,
            std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
            std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<CatScaleHelper> catScaleHelper);

  // Puts on the skin of that texture address (fire-and-forget); nothing for
  // an empty address or the texture already worn.
  void UpdateSkin(const std::string& addressableId);
  // The authored size times the cat's size factor.
  void InitSize();
  void OnUpdateSkin(const ShowSkinSignal& signal);

  // Set in the scene.
  platform::ObjectRef<SkinMeshItem> skinMeshItem;

  bool IsInjected() const { return isInjected_.IsDone(); }
  bool IsFollowingPreviews() const { return previews_.Active(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task<> PutOnSelectedSkin();
  platform::Task<> StopFollowing();
  platform::Task<> LoadSkin(std::string addressableId);

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<CatScaleHelper> catScaleHelper_;
  glm::vec3 initialScale_{1.0F, 1.0F, 1.0F};
  platform::CompletionSource<> isInjected_;
  platform::SignalSubscription previews_;
};

}  // namespace pellucor
