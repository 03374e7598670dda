#pragma once
// The level complete screen: "lvl_won", the bar tweened from 0 to the
// model's progress over half a second, fireworks; next passes the level
// through the model (after the "End_Mirra_Vel" interstitial) and closes;
// replay leaves the coloring scene for the main scene.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/tweens/tween.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/common/main_scene_loader.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/level_complete/level_complete_screen.h"

namespace tintfold {

class LevelCompleteScreenPresenter : public ColoringScreenPresenter<LevelCompleteScreenView, LevelCompleteScreenModel> {
 public:
  using Base = ColoringScreenPresenter<LevelCompleteScreenView, LevelCompleteScreenModel>;

 public:
  static constexpr corbelin::ScreenInfo<LevelCompleteScreenPresenter> kScreenInfo{"LevelCompleteScreenView"};
  static constexpr double kProgressSeconds = 0.5;

  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, corbelin::IAudioService, IColoringAds,
                                  IMainSceneLoader>;
  LevelCompleteScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<corbelin::ILogService> logService,
                               std::shared_ptr<corbelin::IAudioService> audioService,
                               std::shared_ptr<IColoringAds> adServiceWrapper,
                               std::shared_ptr<IMainSceneLoader> translateSceneProvider);

  using Base::BindData;
  platform::Task<> BindData(std::shared_ptr<LevelCompleteScreenModel> screenModel) override;
  void OnClickNextLevel();
  void OnClickReplayLevel();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  std::shared_ptr<IMainSceneLoader> translateSceneProvider_;
  platform::ScopedTween progressTween_;
};

}  // namespace tintfold
