/*
 * Declares a popup view holding references to four controls, and the presenter that drives it. The
 * presenter keeps its own level number next to the shared screen and game managers. Its BindData
 * returns a finished task, so opening has no data to wait for, and its close handler goes straight
 * to CloseView.
 */
#pragma once
// The creative popup, a hidden tool (its page button is hidden): previous
// and next jump between levels 1 and 16, and a toggle shows or hides the
// page's extra objects.

#include <memory>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"

namespace tintfold {

// A forward declaration is enough, since this header only names the type in the injection list and
// in shared pointers.
class GameManager;

class CreativePopupView : public platform::Cloneable<CreativePopupView, corbelin::BaseView> {
 public:
  CreativePopupView() = default;
  CreativePopupView(const CreativePopupView&) = default;
  platform::ObjectRef<platform::Button> btnPrev;
  platform::ObjectRef<platform::Button> btnNext;
  platform::ObjectRef<platform::Toggle> tglUI;
  platform::ObjectRef<platform::Button> btnClose;

 protected:
  void AwakeEngineEvent() override;
};

class CreativeScreenPresenter : public corbelin::BasePopupPresenter<CreativePopupView> {
 public:
  static constexpr corbelin::PopupInfo<CreativeScreenPresenter> kPopupInfo{"CreativePopupView", true, true, false};
  static constexpr int MinLevel = 1;
  static constexpr int MaxLevel = 16;

  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, GameManager>;
  CreativeScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<corbelin::IScreenManager> screenManager,
                          std::shared_ptr<GameManager> gameManager);

  int CurLevel() const { return curLevel_; }
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
  void OnClickBtnPrev();
  void OnClickBtnNext();
  void OnToggleUI(bool value);
  void OnClickBtnClose() { CloseView(); }

 protected:
  void OnViewReady() override;

 private:
  // Being static, it has no presenter to depend on. The screen manager comes in as a shared
  // pointer by value, so the work can own what it needs.
  static platform::Task<> ShowCreativeUIs(std::shared_ptr<corbelin::IScreenManager> screens, bool value);
  void StartLevel(int level);

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<GameManager> gameManager_;
  // The default is 1, the lower bound, so there is a valid level number before either button is
  // used.
  int curLevel_ = MinLevel;
  // Kept as a member so that the subscription's lifetime is tied to the presenter's.
  platform::Subscription toggle_;
};

}  // namespace tintfold
