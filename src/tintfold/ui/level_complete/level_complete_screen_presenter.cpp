/*
 * Plays the level-won feedback on each bind and handles the two ways off the screen. Binding
 * starts the sound, the bar's fill and the fireworks without waiting for them to finish. Next goes
 * through an interstitial before running the model's action and closing, while replay runs its
 * action and loads the main scene directly.
 */
#include "tintfold/ui/level_complete/level_complete_screen_presenter.h"

#include <utility>

#include "platform/tweens/tween_shortcuts.h"
#include "tintfold/common/sound_keys.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {

LevelCompleteScreenPresenter::LevelCompleteScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                           std::shared_ptr<corbelin::ILogService> logService,
                                                           std::shared_ptr<corbelin::IAudioService> audioService,
                                                           std::shared_ptr<IColoringAds> adServiceWrapper,
                                                           std::shared_ptr<IMainSceneLoader> translateSceneProvider)
    : Base(std::move(signalBus), std::move(logService)),
      audioService_(std::move(audioService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      translateSceneProvider_(std::move(translateSceneProvider)) {}

void LevelCompleteScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  LevelCompleteScreenView* view = View();
  if (!view) return;
  if (view->btnNextLevel) view->btnNextLevel->OnClick().AddListener([this] { OnClickNextLevel(); });
  if (view->btnReplayLevel) view->btnReplayLevel->OnClick().AddListener([this] { OnClickReplayLevel(); });
}

platform::Task<> LevelCompleteScreenPresenter::BindData(std::shared_ptr<LevelCompleteScreenModel> screenModel) {
  audioService_->PlaySound(SoundKey::LevelWon);
  LevelCompleteScreenView* view = View();
  if (view && view->sldProgress) {
    platform::Slider& slider = *view->sldProgress;
    // Starts from empty on every bind, so a reopened screen does not show the last level's fill.
    slider.SetValue(0.0F);
    // The tween can outlast the slider, so both lambdas check this reference instead of keeping a
    // raw pointer.
    const platform::ObjectRef<platform::Slider> target(&slider);
    // With a Progress of 0.6 the bar moves from 0 to 0.6 over kProgressSeconds; without a model
    // the target is 0 and it stays empty.
    progressTween_ = platform::TweenFloat(
        [target] { return target ? target->Value() : 0.0F; },
        [target](float value) {
          if (platform::Slider* alive = target.Get()) alive->SetValue(value);
        },
        screenModel ? screenModel->Progress : 0.0F, kProgressSeconds);
  }
  if (view && view->vfxFireworks) {
    // Stopping first makes the effect start again if it is still playing from an earlier bind.
    view->vfxFireworks->Stop();
    view->vfxFireworks->Play();
  }
  return platform::Task<>::Completed();
}

void LevelCompleteScreenPresenter::OnClickNextLevel() {
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowInterstitialAd(InterstitialPlacement::EndMirravel, [this, weak](bool) {
    // The ad may end after the presenter is gone; then the model's action, the sound and the close
    // are all skipped.
    if (!weak.lock()) return;
    if (const auto& model = Model(); model && model->OnNextLevel) model->OnNextLevel();
    audioService_->PlaySound(SoundKey::NextLevel);
    CloseView();
  });
}

void LevelCompleteScreenPresenter::OnClickReplayLevel() {
  // Runs before the scene load starts, so the finished level is dealt with while this screen and
  // its model are still there.
  if (const auto& model = Model(); model && model->OnLeaveLevel) model->OnLeaveLevel();
  translateSceneProvider_->LoadMainScene().Forget();
}

}  // namespace tintfold
