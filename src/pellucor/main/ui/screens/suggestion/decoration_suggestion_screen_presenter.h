#pragma once
// The decoration suggestion: shows the offered decoration's portrait. A
// claim also reports "claim_decoration_suggest" and moves the main game to
// the decoration state, whose upgrade screen puts the new item in the room;
// a refusal goes back to the hub.

#include <memory>
#include <string>
#include <string_view>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/screens/suggestion/base_suggestion_screen_presenter.h"
#include "platform/tasks/alive_flag.h"
#include "platform/ui/image.h"

namespace pellucor {

class DecorationSuggestionScreenView
    : public platform::Cloneable<DecorationSuggestionScreenView, BaseSuggestionScreenView> {
 public:
  DecorationSuggestionScreenView() = default;
  DecorationSuggestionScreenView(const DecorationSuggestionScreenView&) = default;

  platform::ObjectRef<platform::Image> itemImg;

  platform::Image* ItemImg() const { return itemImg.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class DecorationSuggestionScreenPresenter : public BaseSuggestionScreenPresenter {
 public:
  static constexpr corbelin::ScreenInfo<DecorationSuggestionScreenPresenter> kScreenInfo{
      "DecorationSuggestionScreenView"};
  static constexpr std::string_view PrefixId = "Portrait_";
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  ScreenProvider, halvane::HalvaneInventoryDataController, corbelin::IAnalyticServices,
                                  corbelin::IGameAssets>;

  DecorationSuggestionScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<corbelin::ILogService> logService,
                                      std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                      std::shared_ptr<ScreenProvider> screenProvider,
                                      std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                      std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                                      std::shared_ptr<corbelin::IGameAssets> gameAssets);

  std::string AdsPlacement() const override;
  // The portrait "Portrait_" + the item's picture address on itemImg.
  void ShowItem() override;
  void OnRewardItem() override;
  void OnDismissItem() override;
  void OnCloseView() override {}

 private:
  platform::Task<> ShowItemAsync(std::string portraitKey);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
