/*
 * Keeps a running average of the frame time, updated once per frame, and draws it as milliseconds
 * and frames per second.
 */
#include "corbelin/utilities/fps/fps.h"

#include "corbelin/utilities/utils/composite_format.h"
#include "platform/core/device.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "platform/ui/immediate_gui.h"

namespace corbelin {

void Fps::Start() { GetGameObject().SetActive(false); }

void Fps::Update() {
  const auto* loop = platform::FrameLoop::Current();
  if (!loop) return;
  // Moves a tenth of the way to the newest frame time: from 0, steady 0.02 s frames give 0.002,
  // then 0.0038, so early readings show too high a rate.
  deltaTime += (static_cast<float>(loop->Time().deltaTime) - deltaTime) * 0.1F;
}

std::string Fps::Text() const {
  return FormatComposite("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0F, 1.0F / deltaTime);
}

void Fps::OnGUI() {
  const int w = platform::Device::ScreenWidth();
  const int h = platform::Device::ScreenHeight();
  platform::GuiStyle style;
  style.alignment = platform::TextAnchor::UpperLeft;
  style.fontSize = h * 2 / 100;
  style.textColor = c;
  platform::ImmediateGui::Label(
      platform::GuiRect{0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)}, Text(), style);
}

}  // namespace corbelin
