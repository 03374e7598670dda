#pragma once
// The receivers that a cut scene's timeline markers reach. A receiver sits
// on the object its marker targets and answers the notifications whose id
// is its `markerId`:
//   DialogTimelineSignal     shows one dialog line (ShowDialogSignal);
//   GameEventTimelineSignal  runs its game event, at most once in the life
//                            of its object (a replay spawns a fresh one);
//   SelectCutSceneTimelineSignal  the choice: SelectCutSceneEvent.
// The signal bus is taken from the current container.

#include <memory>
#include <string>
#include <typeindex>

#include "pellucor/main/gameplay/cut_scene/dialog_data.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"
#include "platform/timeline/marker.h"

namespace pellucor {

class DialogTimelineSignal : public platform::Cloneable<DialogTimelineSignal>, public platform::INotificationReceiver {
 public:
  DialogTimelineSignal() = default;
  DialogTimelineSignal(const DialogTimelineSignal& other)
      : Cloneable(other), dialogData(other.dialogData), markerId(other.markerId) {}

  pellucor::DialogData dialogData;
  std::string markerId;

  void FireSignalDialog();
  void OnNotify(platform::Playable origin, const platform::INotification& notification,
                platform::Object* context) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
};

class GameEventTimelineSignal : public platform::Behaviour, public platform::INotificationReceiver {
 public:
  std::shared_ptr<platform::SignalBus> SignalBus;
  std::string markerId;

  // The game event to run, or typeid(void) for none.
  virtual std::type_index GameEvent() const = 0;
  // Nothing when it ran already or has no event.
  virtual void FireGameEventSignal();
  bool IsFireSignal() const { return isFireSignal_; }

  void OnNotify(platform::Playable origin, const platform::INotification& notification,
                platform::Object* context) override;

 protected:
  GameEventTimelineSignal() = default;
  GameEventTimelineSignal(const GameEventTimelineSignal& other) : platform::Behaviour(other), markerId(other.markerId) {}
  void Awake() override;

 private:
  bool isFireSignal_ = false;
};

class SelectCutSceneTimelineSignal
    : public platform::Cloneable<SelectCutSceneTimelineSignal, GameEventTimelineSignal> {
 public:
  std::type_index GameEvent() const override;
};

}  // namespace pellucor
