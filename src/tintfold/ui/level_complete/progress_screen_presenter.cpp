/*
 * Runs the brush reward screen: binding loads two pictures for one brush and starts a fill of the
 * coloured one, while the earn button leads through a rewarded ad to ownership, a brush change
 * signal and closing. BindData hands a shared pointer to itself to the coroutine RunBind, which
 * looks the view up again after each load. The reward path takes the brush id from the bound
 * model, not from RunBind.
 */
#include "tintfold/ui/level_complete/progress_screen_presenter.h"

#include <stdexcept>
#include <utility>

#include "platform/tweens/tween_shortcuts.h"
#include "tintfold/common/strings.h"
#include "tintfold/signals/coloring_signals.h"

namespace tintfold {

ProgressScreenPresenter::ProgressScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint,
    std::shared_ptr<IColoringAds> adServiceWrapper,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController)
    : Base(std::move(signalBus), std::move(logService)),
      gameAssets_(std::move(gameAssets)),
      itemBlueprint_(std::move(itemBlueprint)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      inventoryDataController_(std::move(inventoryDataController)) {}

void ProgressScreenPresenter::OnViewReady() {
  // The screen-flow base only: these buttons have no click feedback.
  corbelin::BaseScreenPresenter<ProgressScreenView, ProgressScreenModel>::OnViewReady();
  ProgressScreenView* view = View();
  if (!view) return;
  if (view->btnClose) view->btnClose->OnClick().AddListener([this] { CloseView(); });
  if (view->btnEarn) view->btnEarn->OnClick().AddListener([this] { EarnReward(); });
}

platform::Task<> ProgressScreenPresenter::BindData(std::shared_ptr<ProgressScreenModel> screenModel) {
  return RunBind(std::static_pointer_cast<ProgressScreenPresenter>(shared_from_this()),
                 screenModel ? screenModel->BrushID : std::string());
}

// Static, with self and brushId held by value in the coroutine frame, so the presenter and the id
// outlive the caller through both awaits.
platform::Task<> ProgressScreenPresenter::RunBind(std::shared_ptr<ProgressScreenPresenter> self, std::string brushId) {
  const halvane::HalvaneItemRecord& record = self->itemBlueprint_->GetDataById(brushId);
  const std::string coloredKey = Strings::ToColoredBrushAddress(record.ImageAddress);
  const std::string baseKey = Strings::ToBaseBrushAddress(record.ImageAddress);
  std::shared_ptr<corbelin::IGameAssets> assets = self->gameAssets_;
  const platform::Sprite* colored = co_await assets->LoadAssetAsync<platform::Sprite>(coloredKey, true, "");
  if (!colored) throw std::runtime_error("The brush picture '" + coloredKey + "' could not be loaded");
  if (ProgressScreenView* view = self->View(); view && view->progressImage)
    view->progressImage->SetSprite(platform::BorrowSprite(colored));
  const platform::Sprite* base = co_await assets->LoadAssetAsync<platform::Sprite>(baseKey, true, "");
  if (!base) throw std::runtime_error("The brush picture '" + baseKey + "' could not be loaded");
  // The screen may have gone during the second load, so the view found earlier is not reused.
  ProgressScreenView* view = self->View();
  if (!view) co_return;
  if (view->baseImage) view->baseImage->SetSprite(platform::BorrowSprite(base));
  if (platform::Image* fill = view->progressImage.Get()) {
    // The fill starts empty, waits 1.5 seconds and grows linearly for 2.0, so it stands at half
    // after 2.5 seconds and is full after 3.5.
    fill->SetFillAmount(0.0F);
    platform::Tween tween = platform::TweenFillAmount(*fill, 1.0F, 2.0);
    tween.SetEase(platform::Ease::Linear).SetDelay(1.5).SetUpdate(true);
    self->fillTween_ = std::move(tween);
  }
}

void ProgressScreenPresenter::EarnReward() {
  // The ad may outlast the presenter, so the weak pointer is tested before this is touched; a
  // reward that comes too late is dropped.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowRewardedAd(kRewardPlacement, [this, weak] {
    if (weak.lock()) OnRewardEarned();
  });
}

// Without a model or an inventory entry nothing is granted and the screen stays open. Ownership is
// set before the signal fires, so its listeners already find the brush owned.
void ProgressScreenPresenter::OnRewardEarned() {
  const auto& model = Model();
  if (!model) return;
  halvane::HalvaneInventoryDataController::ItemPtr item;
  if (!inventoryDataController_->TryGetItemData(model->BrushID, item) || !item) return;
  inventoryDataController_->SetOwnedItemData(item, true);
  SignalBus().Fire(ChangeBrushSignal{item->Id});
  CloseView();
}

}  // namespace tintfold
