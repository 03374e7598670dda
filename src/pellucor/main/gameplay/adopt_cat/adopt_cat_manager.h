#pragma once
// The adoption's scene component: its three object groups (intro, out-door
// set, in-door set) and its nine directors, and the cut scene that belongs
// to the adoption machine's current state. Lives in the main scene under
// the adoption's object group.

#include <memory>

#include "pellucor/main/gameplay/cut_scene/directors/cutscene_director.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace pellucor {

class AdoptCatStateMachine;

class AdoptCatManager : public platform::Cloneable<AdoptCatManager> {
 public:
  using Director = platform::ObjectRef<CutsceneDirector>;

  AdoptCatManager() = default;
  // A copy keeps the settings only.
  AdoptCatManager(const AdoptCatManager& other) = default;

  // Settings of the scene.
  platform::ObjectRef<platform::GameObject> introGame;
  platform::ObjectRef<platform::GameObject> outDoorScene;
  platform::ObjectRef<platform::GameObject> inDoorScene;
  Director introCutscene;
  Director playOutDoorCutscene;
  Director endOutDoorCutscene;
  Director introSelectFamilyCutscene;
  Director selectFamilyCutscene;
  Director family1AdoptCutscene;
  Director family2AdoptCutscene;
  Director giveNameCutscene;
  Director endInDoorCutscene;

  // Keeps the machine; the bus is not used.
  void Init(std::shared_ptr<AdoptCatStateMachine> adoptCatStateMachine, std::shared_ptr<platform::SignalBus> signalBus);

  void PlayCutScene(CutsceneDirector* director);
  void StopCutScene(CutsceneDirector* director);
  void EnterIntroGame();
  void EnterOutDoorCutScene();
  // Plays the out-door cut scene of the current state; throws
  // std::out_of_range for a state it does not serve.
  void PlayOutDoorCutScene();
  void StopOutDoorAnim();
  void EnterInDoorCutScene();
  // Plays the in-door cut scene of the current state; throws
  // std::out_of_range for a state it does not serve.
  void PlayInDoorCutScene();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<AdoptCatStateMachine> adoptCatStateMachine_;
};

}  // namespace pellucor
