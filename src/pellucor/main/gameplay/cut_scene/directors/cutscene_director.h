#pragma once
// Directors: the components that play one timeline of a cut scene each, on
// the timeline player (platform::PlayableDirector) of their own object.
//
// Every play, stop, end, switch-off and destruction of a director puts the
// game's global time scale back to 1; Skip doubles it. A director whose
// timeline does not loop (EndCutsceneDirector) runs its game event when the
// timeline plays through to its end, never when it is stopped, switched
// off or destroyed first: cutting a cut scene short must not end a level.
//
// The signal bus is taken from the current container when first needed.

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "pellucor/main/gameplay/cut_scene/i_cutscene.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/timeline/playable_director.h"

namespace pellucor {

// The game event type that stands for "no event".
inline const std::type_index kNoGameEvent = typeid(void);

// Sets the game's global time scale (the frame loop's).
void SetGlobalTimeScale(float scale);

class CutsceneDirector : public platform::Behaviour, public virtual ICutscene {
 public:
  static constexpr float ScaleSkipTime = 2.0F;
  static constexpr float ScaleNormalTime = 1.0F;

  // The timeline player; taken from the same object when left empty.
  platform::ObjectRef<platform::PlayableDirector> playableDirector;
  float scaleTime = 1.0F;  // kept as the asset sets it; nothing reads it

  bool IsPlaying() const override { return isPlaying_; }
  void SetActive(bool isActive) override;
  void PlayAnim() override;
  void StopAnim() override;
  void Skip() override;
  // The game event run when the timeline ends, or kNoGameEvent.
  virtual std::type_index GameEvent() const = 0;

  // Plays / stops without touching the time scale.
  void OnPlay();
  void OnStop();
  // For markers of the assets.
  void EndSkip();
  void SetScaleTime(float time);
  void FireEventSignal();

 protected:
  CutsceneDirector() = default;
  // A copy keeps the settings only.
  CutsceneDirector(const CutsceneDirector& other)
      : platform::Behaviour(other), playableDirector(other.playableDirector), scaleTime(other.scaleTime) {}

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Run once the base set-up is done, from Awake.
  virtual void OnCreated() {}
  // Run when the timeline played through, after the base handler.
  virtual void OnTimelineFinished() {}

  platform::SignalBus& Bus();

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  platform::Subscription finished_;
  bool isPlaying_ = false;
};

// A director that plays its timeline as the asset sets it and runs nothing.
class CutsceneDirectorExtension : public platform::Cloneable<CutsceneDirectorExtension, CutsceneDirector> {
 public:
  std::type_index GameEvent() const override { return kNoGameEvent; }
};

// The loop played behind the choice screen: its timeline loops.
class LoopCutsceneDirector : public platform::Cloneable<LoopCutsceneDirector, CutsceneDirector> {
 public:
  std::type_index GameEvent() const override { return kNoGameEvent; }

 protected:
  void OnCreated() override;
};

// A director whose timeline plays once and then runs GameEvent.
class EndCutsceneDirector : public CutsceneDirector {
 protected:
  EndCutsceneDirector() = default;
  EndCutsceneDirector(const EndCutsceneDirector& other) = default;
  void OnCreated() override;
  void OnTimelineFinished() override { FireEventSignal(); }
};

// The opening of a level's cut scene: at its end the loop plays; the choice
// marker's SelectCutSceneEvent puts the time scale back to 1, so a skip
// fast-forwards to the choice only.
class StartCutsceneDirector : public platform::Cloneable<StartCutsceneDirector, EndCutsceneDirector> {
 public:
  StartCutsceneDirector() = default;
  StartCutsceneDirector(const StartCutsceneDirector& other) : Cloneable(other) {}

  std::type_index GameEvent() const override;
  void OnSelectCutScene(const ExecuteGameEventSignal& signal);

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  platform::SignalSubscription selectCutScene_;
};

// A branch of the choice tree. At its end it runs the loop event when it
// offers further branches, else the ending event of its option.
class SelectCutsceneDirector : public platform::Cloneable<SelectCutsceneDirector, EndCutsceneDirector>,
                               public ISelectableCutscene {
 public:
  SelectCutsceneDirector() = default;
  SelectCutsceneDirector(const SelectCutsceneDirector& other)
      : Cloneable(other),
        cutSceneConfig(other.cutSceneConfig),
        loopCutsceneDirector(other.loopCutsceneDirector),
        selectCutSceneDirectors(other.selectCutSceneDirectors) {}

  // Settings.
  pellucor::CutSceneConfig cutSceneConfig;
  platform::ObjectRef<pellucor::LoopCutsceneDirector> loopCutsceneDirector;
  std::vector<platform::ObjectRef<SelectCutsceneDirector>> selectCutSceneDirectors;

  // Throws std::out_of_range for an option outside the three when the
  // branch offers no further branches.
  std::type_index GameEvent() const override;
  const ICutscene* CutsceneReference() const { return this; }

  const pellucor::CutSceneConfig& CutSceneConfig() const override { return cutSceneConfig; }
  pellucor::LoopCutsceneDirector* LoopCutsceneDirector() const override { return loopCutsceneDirector.Get(); }
  ICutsceneHolder* ParentCutscene() const override { return parentCutscene_; }
  void SetParentCutscene(ICutsceneHolder* parent) override { parentCutscene_ = parent; }
  const std::vector<ISelectableCutscene*>& SubSelectableCutscene() const override { return subSelectable_; }

  // ICutscene, through the director.
  bool IsPlaying() const override { return CutsceneDirector::IsPlaying(); }
  void SetActive(bool isActive) override { CutsceneDirector::SetActive(isActive); }
  void PlayAnim() override { CutsceneDirector::PlayAnim(); }
  void StopAnim() override { CutsceneDirector::StopAnim(); }
  void Skip() override { CutsceneDirector::Skip(); }

  void InitSubSelectable();

 protected:
  void OnCreated() override;

 private:
  ICutsceneHolder* parentCutscene_ = nullptr;
  std::vector<ISelectableCutscene*> subSelectable_;
};

// [SECTION] The adoption's directors: each runs its step's end event.
class EndFamilyAdoptCutsceneDirector
    : public platform::Cloneable<EndFamilyAdoptCutsceneDirector, EndCutsceneDirector> {
 public:
  std::type_index GameEvent() const override;
};
class EndGiveNameCutsceneDirector : public platform::Cloneable<EndGiveNameCutsceneDirector, EndCutsceneDirector> {
 public:
  std::type_index GameEvent() const override;
};
class EndIntroInDoorCutsceneDirector
    : public platform::Cloneable<EndIntroInDoorCutsceneDirector, EndCutsceneDirector> {
 public:
  std::type_index GameEvent() const override;
};
class EndIntroOurDoorCutsceneDirector
    : public platform::Cloneable<EndIntroOurDoorCutsceneDirector, EndCutsceneDirector> {
 public:
  std::type_index GameEvent() const override;
};
class EndOutDoorAdoptCutsceneDirector
    : public platform::Cloneable<EndOutDoorAdoptCutsceneDirector, EndCutsceneDirector> {
 public:
  std::type_index GameEvent() const override;
};

}  // namespace pellucor
