#pragma once
// The coloring page's presenter: made with the scene and attached to the
// page view that lies in the scene. It titles the level on every level
// start, offers a part's palette on the three colour buttons, shows the
// complete button while the painting state asks for confirmation, and
// leads to the settings popup, the brush shop, the gallery selection, undo
// and the creative popup (the last four behind an interstitial whose
// follow-up runs whether or not an ad was shown).

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/di/signal_subscription.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "tintfold/blueprints/mirravel_level_data_blueprint.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/common/coloring_haptics.h"
#include "tintfold/common/sound_keys.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/page/mirravel_page_screen_view.h"

namespace tintfold {

namespace InterstitialPlacement {
inline constexpr const char* UndoMirravel = "Undo_Mirra_Vel";
inline constexpr const char* EndMirravel = "End_Mirra_Vel";
}  // namespace InterstitialPlacement

class MirravelPageScreenPresenter : public ColoringScreenPresenter<MirravelPageScreenView> {
 public:
  using Base = ColoringScreenPresenter<MirravelPageScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<MirravelPageScreenPresenter> kScreenInfo{"MirravelPageScreenView"};
  static constexpr const char* kColorPickedSound = SoundKey::ColorPicked;
  static constexpr const char* kConfirmedSound = SoundKey::StepWon;

  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, corbelin::IAudioService,
                                  IColoringHaptics, corbelin::IGameAssets, MirravelLevelDataBlueprint, IColoringAds>;
  MirravelPageScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<corbelin::IScreenManager> screenManager,
                              std::shared_ptr<corbelin::IAudioService> audioService,
                              std::shared_ptr<IColoringHaptics> vibrationService,
                              std::shared_ptr<corbelin::IGameAssets> gameAssets,
                              std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
                              std::shared_ptr<IColoringAds> adServiceWrapper);

  // The three colour buttons, in the order 1, 2, 3 (null for a missing one).
  std::array<ButtonColor*, 3> BtnColors() const;

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  // "Level <level>", then the looped row's description and icon; a missing
  // row or icon empties both and keeps the title.
  platform::Task<> SetLevel(int level);
  // Shows one button per colour (at most three) and completes with the one
  // the player picks; cancelled with `token` (the buttons then stay as they
  // are until a colour is picked).
  platform::Task<platform::Color> OpenColorPickerAsync(std::vector<platform::Color> colors,
                                                       platform::CancellationToken token);
  // Shows the complete button until the player confirms it (true) or
  // `token` is cancelled (false); hides it either way.
  platform::Task<bool> ShowAskForCompletePaintingAsync(platform::CancellationToken token);
  // Every colour button white, without listeners, hidden.
  void CloseColorPicker();
  void OnSelectColor(const platform::Color& color, std::optional<platform::Color>& chosen);

  void OnClickBtnTapToStart();
  void OnClickBtnSetting();
  void OnClickBtnShop();
  void OnClickBtnGallery();
  void OnClickBtnReplay();
  void OnClickBtnCreative();
  void OnLevelStarted(int level);

 protected:
  void OnViewReady() override;

 private:
  static platform::Task<> RunSetLevel(std::shared_ptr<MirravelPageScreenPresenter> self, int level);

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<IColoringHaptics> vibrationService_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  platform::SignalSubscription levelStarted_;
};

}  // namespace tintfold
