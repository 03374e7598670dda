/*
 * Puts an offered skin on the cat mesh of a suggestion screen and handles the claim and the way
 * out. ShowItem takes the picture address from the item row and starts a load through the runtime
 * texture cache; the texture reaches the mesh only if the presenter is still alive by then. A
 * claim fires ShowSkinSignal and leaves through the same OnCloseView as a plain close.
 */
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void SkinSuggestionScreenView::AwakeEngineEvent() {
  BaseSuggestionScreenView::AwakeEngineEvent();
  // The copied member has to name the mesh under this object before the renderer is linked below.
  skinMeshItem = corbelin::ReaimAtCopy(skinMeshItem, GetGameObject());
  // The preview mesh draws with the renderer on its own object; the copy's
  // place in the screen tree is not the template's.
  if (pellucor::SkinMeshItem* mesh = skinMeshItem.Get()) {
    if (platform::Renderer* own = mesh->GetComponent<platform::Renderer>()) mesh->skinRenderer = own;
  }
}

SkinSuggestionScreenPresenter::SkinSuggestionScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<ScreenProvider> screenProvider,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices, std::shared_ptr<RunTimeData> runTimeData)
    : BaseSuggestionScreenPresenter(std::move(signalBus), std::move(logService), std::move(adServiceWrapper),
                                    std::move(screenProvider), std::move(inventoryDataController),
                                    std::move(analyticServices)),
      runTimeData_(std::move(runTimeData)) {}

std::string SkinSuggestionScreenPresenter::AdsPlacement() const { return std::string(RewardPlacement::SuggestionSkin); }

void SkinSuggestionScreenPresenter::ShowItem() {
  const halvane::HalvaneItemRecord* row = ItemRecord();
  // Without an item row nothing is loaded and the mesh keeps what it shows.
  if (!row) return;
  ShowItemAsync(row->ImageAddress).Forget();
}

// The key comes by value because the coroutine can outlive the row it was read from.
platform::Task<> SkinSuggestionScreenPresenter::ShowItemAsync(std::string textureKey) {
  // The token and the cache are copied before the wait, as the presenter may be gone when the
  // texture arrives. Members may be read again only after ThrowIfEnded has passed.
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  RunTimeData::TexturePtr texture = co_await runTimeData->GetOrAddTexture(std::move(textureKey));
  platform::ThrowIfEnded(alive, "SkinSuggestionScreenPresenter");
  // The view is looked up after the wait; with no view, another view type or no mesh, the texture
  // is dropped.
  auto* view = dynamic_cast<SkinSuggestionScreenView*>(View());
  if (pellucor::SkinMeshItem* mesh = view ? view->SkinMeshItem() : nullptr) mesh->SetTexture(std::move(texture));
}

void SkinSuggestionScreenPresenter::OnRewardItem() {
  BaseSuggestionScreenPresenter::OnRewardItem();
  // Without a row no signal is fired, but the screen still closes.
  if (const halvane::HalvaneItemRecord* row = ItemRecord()) SignalBus().Fire(ShowSkinSignal{row->ImageAddress});
  OnCloseView();
}

void SkinSuggestionScreenPresenter::OnCloseView() { Provider().ShowScreen<HomeScreenPresenter>().Forget(); }

}  // namespace pellucor
