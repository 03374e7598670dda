#pragma once
// The build-information label: sets its text once and hides its object
// until something shows it.

#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace corbelin {

class GameInfoMono : public platform::Cloneable<GameInfoMono> {
 protected:
  void Start() override;

 private:
  platform::Text* gameInfoText = nullptr;
};

}  // namespace corbelin
