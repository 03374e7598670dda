#pragma once
// A frame-time readout. It hides its own object when it starts, so it stays
// silent unless something shows it again. While shown, each immediate-mode
// GUI pass (the front end's) draws one line in the upper left corner.

#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace corbelin {

class Fps : public platform::Behaviour {
 public:
  platform::Color c{1, 0, 0, 1};

  // "{ms:0.0} ms ({fps:0.} fps)" of the smoothed frame time.
  std::string Text() const;
  float SmoothedDeltaTime() const { return deltaTime; }

  // Draws the readout: font size and line height 2 % of the screen height,
  // across the screen's width, in the colour `c`.
  void OnGUI();

 protected:
  void Start() override;
  void Update() override;

 private:
  float deltaTime = 0;
};

}  // namespace corbelin
