#pragma once
// The bowl of the feed-the-cat scene. Its trigger collider reports, once
// per physics step, every food the finger holds inside it (TriggerStay); a
// solid collider on the same object lets a ray from the camera find it
// (a food card dropped on it). Food models are placed at `itemTransform`;
// `vfxEat` plays while the cat eats; `fillAbleItem` shows how full it is.

#include <functional>

#include "pellucor/main/gameplay/ftc/bowl/fill_able_item.h"
#include "platform/physics/trigger_receiver.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class BowlItemView : public platform::Cloneable<BowlItemView>, public platform::ITriggerReceiver {
 public:
  BowlItemView() = default;
  BowlItemView(const BowlItemView& other)
      : Cloneable(other),
        itemTransform(other.itemTransform),
        vfxEat(other.vfxEat),
        fillAbleItem(other.fillAbleItem) {}

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> itemTransform;
  platform::ObjectRef<platform::GameObject> vfxEat;
  platform::ObjectRef<FillAbleItem> fillAbleItem;

  platform::Transform* ItemTransform() const { return itemTransform.Get(); }
  platform::GameObject* VFXEat() const { return vfxEat.Get(); }
  FillAbleItem* GetFillAbleItem() const { return fillAbleItem.Get(); }

  // Called once per physics step for each carried food inside the trigger;
  // anything else in it (a resting food, the cat's poop) is ignored.
  std::function<void()> TriggerStay;

  void OnTriggerStay(platform::Collider& other) override;

 protected:
  void Awake() override;
};

}  // namespace pellucor
