#pragma once
// The star rating of the template's win screen: one position after another,
// `timeDelay` apart, each lit star (up to the rate) spins in and grows while
// the positions above the rate show their unlit star.

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace halvane {

class HalvaneStarRateView : public platform::Cloneable<HalvaneStarRateView, platform::Behaviour> {
 public:
  HalvaneStarRateView() = default;
  HalvaneStarRateView(const HalvaneStarRateView& other);

  // Set in the editor: the lit and the unlit star of each position.
  std::vector<platform::ObjectRef<platform::GameObject>> StarOnList;
  std::vector<platform::ObjectRef<platform::GameObject>> StarOffList;
  float timeAnimStar = 1.5F;
  float timeDelay = 0.3F;

  // Ends right after the last position is set, not waiting for its tweens.
  platform::Task<> SetStarRate(int rate);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace halvane
