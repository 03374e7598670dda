#pragma once
// Sound and effect switches for a trigger.
//
// ItemTriggerSoundController plays a sound while one given collider
// (`targetCol`) is inside this object's trigger: its sound object is switched
// on and played when the collider enters, stopped and switched off when it
// leaves. It plays through an AudioServiceManager, so the sound follows the
// player's sound setting.

#include "pellucor/main/components/audio_service_manager.h"
#include "platform/physics/physics.h"
#include "platform/physics/trigger_receiver.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class ItemTriggerSoundController : public platform::Cloneable<ItemTriggerSoundController>,
                                   public platform::ITriggerReceiver {
 public:
  ItemTriggerSoundController() = default;
  ItemTriggerSoundController(const ItemTriggerSoundController& other)
      : Cloneable(other), audioServiceManager(other.audioServiceManager), targetCol(other.targetCol) {}

  // [SECTION] Scene settings
  platform::ObjectRef<AudioServiceManager> audioServiceManager;
  platform::ObjectRef<platform::Collider> targetCol;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  void OnEnable() override;

 private:
  bool IsTarget(const platform::Collider& other) const;
  void SetSoundActive(bool active);
};

// Shows an effect while `targetCol` is inside this object's trigger.
class ItemTriggerVfxController : public platform::Cloneable<ItemTriggerVfxController>,
                                 public platform::ITriggerReceiver {
 public:
  ItemTriggerVfxController() = default;
  ItemTriggerVfxController(const ItemTriggerVfxController& other)
      : Cloneable(other), vfxObj(other.vfxObj), targetCol(other.targetCol) {}

  // [SECTION] Scene settings
  platform::ObjectRef<platform::GameObject> vfxObj;
  platform::ObjectRef<platform::Collider> targetCol;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  void OnEnable() override;

 private:
  bool IsTarget(const platform::Collider& other) const;
  void SetVfxActive(bool active);
};

}  // namespace pellucor
