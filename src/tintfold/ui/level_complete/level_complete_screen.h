#pragma once
// The screens that follow a finished coloring level: the level complete
// screen (a bar filled to the share of the reward segment done, next and
// replay), the reward-brush screen shown before it when the level ends a
// segment, and the coloring settings popup.

#include <functional>
#include <string>

#include "corbelin/screenflow/mvp/base_view.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace tintfold {

struct LevelCompleteScreenModel {
  std::function<void()> OnNextLevel;
  // Not called by the screen: its replay button leaves the coloring scene.
  std::function<void()> OnReplayLevel;
  // Run by the replay (Home) button before the player leaves, so that the
  // level just finished is kept as Next keeps it.
  std::function<void()> OnLeaveLevel;
  float Progress = 0.0F;  // 0..1
};

struct ProgressScreenModel {
  std::string BrushID;  // the reward brush's item id
};

class LevelCompleteScreenView : public platform::Cloneable<LevelCompleteScreenView, corbelin::BaseView> {
 public:
  LevelCompleteScreenView() = default;
  LevelCompleteScreenView(const LevelCompleteScreenView&) = default;
  platform::ObjectRef<platform::Button> btnNextLevel;
  platform::ObjectRef<platform::Button> btnReplayLevel;
  platform::ObjectRef<platform::Slider> sldProgress;
  platform::ObjectRef<platform::ParticleSystem> vfxFireworks;

 protected:
  void AwakeEngineEvent() override;
};

class ProgressScreenView : public platform::Cloneable<ProgressScreenView, corbelin::BaseView> {
 public:
  ProgressScreenView() = default;
  ProgressScreenView(const ProgressScreenView&) = default;
  platform::ObjectRef<platform::Image> progressImage;
  platform::ObjectRef<platform::Image> baseImage;
  platform::ObjectRef<platform::Button> btnEarn;
  platform::ObjectRef<platform::Button> btnClose;

 protected:
  void AwakeEngineEvent() override;
};

class SettingsPopupView : public platform::Cloneable<SettingsPopupView, corbelin::BaseView> {
 public:
  SettingsPopupView() = default;
  SettingsPopupView(const SettingsPopupView&) = default;
  platform::ObjectRef<platform::Button> btnClose;
  platform::ObjectRef<platform::Toggle> tglMusic;
  platform::ObjectRef<platform::Toggle> tglSound;
  platform::ObjectRef<platform::Toggle> tglHaptic;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace tintfold
