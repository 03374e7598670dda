#pragma once
// Reports device rotations in the log: polls the device's orientation every
// 0.1 seconds of game time while the component lives.

#include <memory>

#include "platform/core/device.h"
#include "platform/reactive/reactive_property.h"
#include "platform/scene/component.h"
#include "platform/tasks/task.h"

namespace corbelin {

class DetectRotateOrientation : public platform::Behaviour {
 public:
  // The orientation last seen; delivers its value to each new subscriber.
  platform::ReactiveProperty<platform::DeviceOrientation> state{platform::DeviceOrientation::Unknown};

  static const char* NameOf(platform::DeviceOrientation orientation);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The routine reads the flag, not the component, after each wait: the
  // component may be gone by then.
  platform::Task<> Poll(std::shared_ptr<bool> alive);
  std::shared_ptr<bool> isAlive = std::make_shared<bool>(false);
};

}  // namespace corbelin
