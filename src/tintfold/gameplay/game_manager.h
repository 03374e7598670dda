#pragma once
// What is on the coloring board: loads a level (by the level table's loop
// rule) or a gallery picture, places it, disposes of the previous one, and
// announces the result (EnterVoidStateSignal before, LevelStartedSignal or
// GalleryStartedSignal after). It is the states' door to the coloring page
// (a colour from a palette, the player's confirmation that a painting is
// finished), owns the scene's three audio sources (tracing, painting,
// music) at the player's volumes, and builds the picture previews of the
// gallery selection.
//
// Loads are not queued: each caller starts one. A load whose table row or
// asset is missing ends faulted after the board was cleared.
//
// Container: a component of the coloring scene, found in its hierarchy and
// injected (Construct) before the scene starts; one per scene.

#include <memory>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "tintfold/blueprints/mirravel_level_data_blueprint.h"
#include "tintfold/gameplay/level/gallery.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/models/mirravel_level_data_controller.h"

namespace tintfold {

class GameManager : public platform::Cloneable<GameManager> {
 public:
  using InjectMethod = platform::Inject<corbelin::IGameAssets, platform::SignalBus, MirravelLevelDataController,
                                        corbelin::IScreenManager, MirravelLevelDataBlueprint, corbelin::SoundSetting>;

  GameManager() = default;
  // A copy keeps the settings (the audio sources); services and the board
  // are its own.
  GameManager(const GameManager& other);
  GameManager& operator=(const GameManager&) = delete;

  // [SECTION] Settings of the scene object
  platform::ObjectRef<platform::AudioSource> DrawingAudioSource;
  platform::ObjectRef<platform::AudioSource> BgmAudioSource;
  platform::ObjectRef<platform::AudioSource> PaintingAudioSource;

  // [SECTION] Services (set by Inject)
  const std::shared_ptr<corbelin::IGameAssets>& GameAssets() const { return gameAssets_; }
  const std::shared_ptr<platform::SignalBus>& SignalBus() const { return signalBus_; }
  const std::shared_ptr<MirravelLevelDataController>& LevelDataController() const { return levelDataController_; }
  const std::shared_ptr<corbelin::IScreenManager>& ScreenManager() const { return screenManager_; }
  const std::shared_ptr<MirravelLevelDataBlueprint>& LevelBlueprint() const { return levelBlueprint_; }

  // The container's injection: Inject with the same services.
  void Construct(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<MirravelLevelDataController> levelDataController,
                 std::shared_ptr<corbelin::IScreenManager> screenManager,
                 std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
                 std::shared_ptr<corbelin::SoundSetting> soundSetting);
  // Keeps the services and keeps the music source at the music volume and
  // the tracing and painting sources at the sound volume, for the manager's
  // life.
  void Inject(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<platform::SignalBus> signalBus,
              std::shared_ptr<MirravelLevelDataController> levelDataController,
              std::shared_ptr<corbelin::IScreenManager> screenManager,
              std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
              const std::shared_ptr<corbelin::SoundSetting>& soundSetting);

  // [SECTION] The board
  Level* CurrentLevel() const { return currentLevel_.Get(); }
  Gallery* CurrentGallery() const { return currentGallery_.Get(); }

  // StartLevelAsync of the player's current coloring level.
  platform::Task<> StartCurrentLevelAsync();
  // Void state, board cleared, the level object of the table row of `level`
  // (loop rule: key ((level - 1) rem count) + 1) placed 100 units forward
  // with every stroke at 0, then LevelStartedSignal with `level` itself.
  platform::Task<> StartLevelAsync(int level);
  // Void state, board cleared, the picture "Gallery_<id>" placed 100 units
  // forward and initialised, then GalleryStartedSignal with `id`.
  platform::Task<> StartGalleryAsync(int id);
  // Destroys the level or picture on the board. The main game's level
  // statistics are not told: a coloring load is no lost level of its own.
  void DisposeLevel();

  // [SECTION] Requests to the coloring page
  // The colour the player picks among `colors`; cancelled with `token`.
  platform::Task<platform::Color> WaitForColorAsync(std::vector<platform::Color> colors,
                                                    platform::CancellationToken token);
  // Shows the page's complete button until the player confirms (true) or
  // `token` is cancelled (false). While one request is pending, another
  // answers false at once and shows nothing.
  platform::Task<bool> AskForCompletePaintingAsync(platform::CancellationToken token);
  bool IsAskingForCompletePainting() const { return askForCompletePaintingTask_.has_value(); }

  // [SECTION] Gallery previews
  // Replaces the children of `parent` with the UI copy of picture `id`
  // ("GalleryImage_<id>", loaded at once), fitted to the parent's width one
  // frame later, its first `step` regions shown and the rest transparent.
  // Throws std::runtime_error when the copy cannot be loaded.
  void SpawnGalleryUI(int id, int step, platform::Transform& parent);

  // [SECTION] Sounds while acting
  // Plays the tracing (painting) source; disposing the result stops it.
  std::shared_ptr<platform::IDisposable> UseDrawingHaptic();
  std::shared_ptr<platform::IDisposable> UsePaintingHaptic();
  void ObserverMusicValue(float value);
  void ObserverSoundValue(float value);

 private:
  int LoopedRowKey(int level) const;
  static platform::Task<> RunLevelLoad(platform::ObjectRef<GameManager> self, int level);
  static platform::Task<> RunGalleryLoad(platform::ObjectRef<GameManager> self, int id);
  static platform::Task<bool> RunAskForCompletePainting(platform::ObjectRef<GameManager> self,
                                                        platform::CancellationToken token);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<MirravelLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint_;
  std::vector<platform::Subscription> volumeSubscriptions_;

  platform::ObjectRef<Level> currentLevel_;
  platform::ObjectRef<Gallery> currentGallery_;
  std::optional<platform::Task<bool>> askForCompletePaintingTask_;
};

}  // namespace tintfold
