#pragma once
// Shows the dialog lines of the cut-scene timelines (ShowDialogSignal) in
// pooled speech bubbles on the overlay's dialog rectangle: a bubble is
// placed once over the line's holder as the main camera sees it, types its
// line and goes back to the pool one second after the last letter. Several
// lines may be on screen at once.
//
// "{}" in a line becomes the cat's name when the line shows the main
// character's name, else the line's character id when it shows a
// character's name. The name is shown as plain text.

#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/tasks/task.h"

namespace pellucor {

class DialogSystem : public platform::IInitializable {
 public:
  static constexpr const char* DialogPrefabId = "dialog_view";
  static constexpr const char* TargetScene = "1.MainScene";
  // Seconds a bubble stays after its last letter.
  static constexpr float DisableTime = 1.0F;

  using Interfaces = platform::Contracts<platform::IInitializable>;
  using Inject = platform::Inject<corbelin::ObjectPoolManager, corbelin::IGameAssets, platform::SignalSink,
                                  UserLocalDataController, RootUIOverlayEffect>;
  DialogSystem(std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager,
               std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<platform::SignalSink> signalBus,
               std::shared_ptr<UserLocalDataController> userLocalDataController,
               std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect);
  ~DialogSystem() override;

  void Initialize() override;
  void ShowDialog(const ShowDialogSignal& signal);
  std::string GetCharacterNameById(const std::string& characterId) const { return characterId; }

  // The text a line shows (the placeholder rule above).
  std::string LineText(const DialogData& dialogData) const;

 private:
  platform::Task<> ShowDialogAsync(DialogData dialogData);

  std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect_;
  platform::SignalSubscription showDialog_;
  // False once the system is gone, for bubbles still typing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pellucor
