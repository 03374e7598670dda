#pragma once
// The skin suggestion: shows the offered skin on the screen's cat mesh. A
// claim puts the skin on the cat at once (ShowSkinSignal); a claim or a
// refusal goes back to the hub.

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/screens/suggestion/base_suggestion_screen_presenter.h"
#include "platform/tasks/alive_flag.h"

namespace pellucor {

class SkinSuggestionScreenView : public platform::Cloneable<SkinSuggestionScreenView, BaseSuggestionScreenView> {
 public:
  SkinSuggestionScreenView() = default;
  SkinSuggestionScreenView(const SkinSuggestionScreenView&) = default;

  platform::ObjectRef<pellucor::SkinMeshItem> skinMeshItem;

  pellucor::SkinMeshItem* SkinMeshItem() const { return skinMeshItem.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class SkinSuggestionScreenPresenter : public BaseSuggestionScreenPresenter {
 public:
  static constexpr corbelin::ScreenInfo<SkinSuggestionScreenPresenter> kScreenInfo{"SkinSuggestionScreenView"};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  ScreenProvider, halvane::HalvaneInventoryDataController, corbelin::IAnalyticServices,
                                  RunTimeData>;

  SkinSuggestionScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<corbelin::ILogService> logService,
                                std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                std::shared_ptr<ScreenProvider> screenProvider,
                                std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                                std::shared_ptr<RunTimeData> runTimeData);

  std::string AdsPlacement() const override;
  // The skin texture (through the runtime texture cache) on the cat mesh.
  void ShowItem() override;
  void OnRewardItem() override;
  // Back to the hub.
  void OnCloseView() override;

 private:
  platform::Task<> ShowItemAsync(std::string textureKey);

  std::shared_ptr<RunTimeData> runTimeData_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
