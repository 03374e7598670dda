/*
 * Opens each home screen's view and connects its buttons. OnViewReady cannot wait, so it starts an
 * OpenAndWire coroutine that awaits the opening and only then looks up the view, subscribes the
 * clicks and injects the settings button. The coroutine is handed a shared pointer to its own
 * presenter, which keeps it alive across that wait.
 */
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"
#include "halvane/scenes/game_flow/halvane_gameplay_screen_presenter.h"
#include "platform/di/di_container.h"

namespace halvane {

// [SECTION] Simple home

void HalvaneHomeSimpleScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  // shared_from_this gives a pointer to a base type; the unchecked cast is enough because this
  // object is known to be of the derived type.
  auto self = std::static_pointer_cast<HalvaneHomeSimpleScreenPresenter>(shared_from_this());
  platform::Forget(OpenAndWire(self));
}

platform::Task<> HalvaneHomeSimpleScreenPresenter::OpenAndWire(std::shared_ptr<HalvaneHomeSimpleScreenPresenter> self) {
  co_await self->OpenViewAsync();
  // Looked up after the wait, since the view may have gone while it was opening.
  HalvaneHomeSimpleScreenView* view = self->View();
  if (!view) co_return;
  self->clicks_.clear();
  // The handlers capture a raw pointer on purpose: a shared one stored in clicks_ would make the
  // presenter own itself and never be freed.
  HalvaneHomeSimpleScreenPresenter* presenter = self.get();
  if (platform::Button* play = view->PlayButton.Get())
    self->clicks_.push_back(play->OnClick().Subscribe([presenter] { presenter->OnClickPlay(); }));
  if (platform::Button* level = view->LevelButton.Get())
    self->clicks_.push_back(level->OnClick().Subscribe([presenter] { presenter->OnClickLevel(); }));
  if (platform::Button* shop = view->ShopButton.Get())
    self->clicks_.push_back(shop->OnClick().Subscribe([presenter] { presenter->OnClickShop(); }));
  if (HalvaneSettingButtonView* settings = view->SettingButtonView.Get()) self->container_->Inject(*settings);
}

// [SECTION] Tap-to-play home

void HalvaneHomeTapToPlayScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  auto self = std::static_pointer_cast<HalvaneHomeTapToPlayScreenPresenter>(shared_from_this());
  platform::Forget(OpenAndWire(self));
}

platform::Task<> HalvaneHomeTapToPlayScreenPresenter::OpenAndWire(
    std::shared_ptr<HalvaneHomeTapToPlayScreenPresenter> self) {
  // No click is subscribed until the opening has finished, so a tap during it does not reach these
  // handlers.
  co_await self->OpenViewAsync();
  HalvaneHomeTapToPlayScreenView* view = self->View();
  if (!view) co_return;
  // Cleared first, so the list does not keep entries from an earlier run.
  self->clicks_.clear();
  HalvaneHomeTapToPlayScreenPresenter* presenter = self.get();
  if (platform::Button* play = view->TaptoplayButton.Get())
    self->clicks_.push_back(play->OnClick().Subscribe([presenter] { presenter->OnClickTapToPlayButton(); }));
  if (platform::Button* shop = view->ShopButton.Get())
    self->clicks_.push_back(shop->OnClick().Subscribe([presenter] { presenter->OnClickShopButton(); }));
  if (HalvaneSettingButtonView* settings = view->SettingButtonView.Get()) self->container_->Inject(*settings);
  // The coin label is injected too, so that it shows the live balance.
  if (HalvaneCurrencyView* coins = view->CoinText.Get(); coins && !coins->IsInjected()) self->container_->Inject(*coins);
}

void HalvaneHomeTapToPlayScreenPresenter::OnClickShopButton() {
  // A click handler returns nothing, so the opening is left to run by itself.
  platform::Forget(screenManager_->OpenScreen<HalvaneNewCollectionScreenPresenter>());
}

void HalvaneHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
  platform::Forget(screenManager_->OpenScreen<HalvaneGameplayScreenPresenter>());
}

}  // namespace halvane
