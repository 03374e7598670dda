/*
 * Loads the offered decoration's portrait in the background and leads the player on after either
 * answer. ShowItem builds the asset key and starts a coroutine that nobody awaits, so the buttons
 * do not depend on the picture. Both answer overrides run the base step first, then leave for
 * another screen.
 */
#include "pellucor/main/ui/screens/suggestion/decoration_suggestion_screen_presenter.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin_services/analytics/custom_event.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/core/log_console.h"

namespace pellucor {

void DecorationSuggestionScreenView::AwakeEngineEvent() {
  BaseSuggestionScreenView::AwakeEngineEvent();
  itemImg = corbelin::ReaimAtCopy(itemImg, GetGameObject());
}

DecorationSuggestionScreenPresenter::DecorationSuggestionScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<ScreenProvider> screenProvider,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices, std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : BaseSuggestionScreenPresenter(std::move(signalBus), std::move(logService), std::move(adServiceWrapper),
                                    std::move(screenProvider), std::move(inventoryDataController),
                                    std::move(analyticServices)),
      gameAssets_(std::move(gameAssets)) {}

std::string DecorationSuggestionScreenPresenter::AdsPlacement() const {
  return std::string(RewardPlacement::SuggestionDecor);
}

void DecorationSuggestionScreenPresenter::ShowItem() {
  const halvane::HalvaneItemRecord* row = ItemRecord();
  // With no item record the image stays as the template has it.
  if (!row) return;
  // An image address of "Sofa" gives the key "Portrait_Sofa".
  ShowItemAsync(std::string(PrefixId) + row->ImageAddress).Forget();
}

// The key is taken by value, so the coroutine still owns it when the catch block uses it after the
// wait.
platform::Task<> DecorationSuggestionScreenPresenter::ShowItemAsync(std::string portraitKey) {
  // Taken before the wait, so that afterwards the coroutine can tell whether the presenter still
  // exists without touching its members.
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<corbelin::IGameAssets> assets = gameAssets_;
  const platform::AsyncOperationHandle<platform::Sprite> load =
      assets->LoadAssetAsync<platform::Sprite>(portraitKey, true, "");
  // Stays null if the load throws, and the image is then left alone.
  platform::Sprite* sprite = nullptr;
  try {
    sprite = co_await load;
  } catch (const std::exception& error) {
    // The offer stands without its picture.
    platform::LogConsole::Instance().Warning("No portrait " + portraitKey + " for the decoration suggestion: " +
                                             error.what());
  }
  // Must come before View(), the first use of this after the wait; it throws if the presenter has
  // ended.
  platform::ThrowIfEnded(alive, "DecorationSuggestionScreenPresenter");
  auto* view = dynamic_cast<DecorationSuggestionScreenView*>(View());
  platform::Image* image = view ? view->ItemImg() : nullptr;
  // The shared pointer points at the sprite but shares ownership of the load operation, so the
  // operation lives as long as the image holds the sprite.
  if (image && sprite) image->SetSprite(std::shared_ptr<const platform::Sprite>(load.Operation(), sprite));
}

void DecorationSuggestionScreenPresenter::OnRewardItem() {
  BaseSuggestionScreenPresenter::OnRewardItem();
  if (corbelin::IAnalyticServices* analytics = AnalyticServices()) {
    analytics->Track(std::make_shared<corbelin::CustomEvent>("claim_decoration_suggest"));
  }
  // The decoration state's screen replaces this one and shows the new item.
  SignalBus().Fire(ChangeGameStateSignal{typeid(HomeDecorationState)});
}

void DecorationSuggestionScreenPresenter::OnDismissItem() {
  // The base call reports the refusal and runs OnCloseView, which is empty here, so the way back
  // to the hub is the call below.
  BaseSuggestionScreenPresenter::OnDismissItem();
  Provider().ShowScreen<HomeScreenPresenter>().Forget();
}

}  // namespace pellucor
