/*
 * Drives a popup that steps through levels by number and shows or hides a group of objects on the
 * coloring page. The view re-aims its control references on waking, the presenter attaches its
 * handlers when the view is ready, and level starts and visibility changes run as tasks that are
 * not awaited.
 */
#include "tintfold/ui/creative/creative_screen_presenter.h"

#include <algorithm>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tasks/frame_awaiters.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {

// Listeners are later added through these references, so they must point at the controls of this
// view and not at those of the object it was copied from.
void CreativePopupView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  btnPrev = corbelin::ReaimAtCopy(btnPrev, self);
  btnNext = corbelin::ReaimAtCopy(btnNext, self);
  tglUI = corbelin::ReaimAtCopy(tglUI, self);
  btnClose = corbelin::ReaimAtCopy(btnClose, self);
}

CreativeScreenPresenter::CreativeScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<corbelin::IScreenManager> screenManager,
                                                 std::shared_ptr<GameManager> gameManager)
    : BasePopupPresenter(std::move(signalBus)),
      screenManager_(std::move(screenManager)),
      gameManager_(std::move(gameManager)) {}

void CreativeScreenPresenter::OnViewReady() {
  BasePopupPresenter::OnViewReady();
  CreativePopupView* view = View();
  if (!view) return;
  // The controls are optional: a missing one is skipped and the others still work.
  if (view->btnPrev) view->btnPrev->OnClick().AddListener([this] { OnClickBtnPrev(); });
  if (view->btnNext) view->btnNext->OnClick().AddListener([this] { OnClickBtnNext(); });
  if (view->tglUI) toggle_ = view->tglUI->OnValueChanged().Subscribe([this](bool value) { OnToggleUI(value); });
  if (view->btnClose) view->btnClose->OnClick().AddListener([this] { OnClickBtnClose(); });
}

void CreativeScreenPresenter::StartLevel(int level) {
  // The clamped number is stored, so repeated clicks at an end do not run past it: Prev at
  // MinLevel starts MinLevel again, and the following Next goes to MinLevel + 1.
  curLevel_ = std::max(MinLevel, std::min(level, MaxLevel));
  gameManager_->StartLevelAsync(curLevel_).Forget();
}

void CreativeScreenPresenter::OnClickBtnPrev() { StartLevel(curLevel_ - 1); }
void CreativeScreenPresenter::OnClickBtnNext() { StartLevel(curLevel_ + 1); }

void CreativeScreenPresenter::OnToggleUI(bool value) { ShowCreativeUIs(screenManager_, value).Forget(); }

// The screen manager is taken by value so that the coroutine holds its own reference while
// suspended.
platform::Task<> CreativeScreenPresenter::ShowCreativeUIs(std::shared_ptr<corbelin::IScreenManager> screens,
                                                          bool value) {
  std::shared_ptr<MirravelPageScreenPresenter> page;
  while (!page) {
    page = co_await screens->GetScreen<MirravelPageScreenPresenter>();
    // Waiting a frame between attempts lets the rest of the program run until the page can be had;
    // the loop has no other way out.
    if (!page) co_await platform::NextFrame();
  }
  MirravelPageScreenView* view = page->View();
  if (!view) co_return;
  for (const auto& object : view->creativeUIs) {
    // An object may have been destroyed since the view listed it, so dead references are passed
    // over.
    if (platform::GameObject* alive = object.Get()) alive->SetActive(value);
  }
}

}  // namespace tintfold
