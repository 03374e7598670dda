#include "corbelin/utilities/fps/fps.h"

#include <fmt/format.h>

#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"

namespace corbelin {

void Fps::Start() { GetGameObject().SetActive(false); }

void Fps::Update() {
  const auto* loop = platform::FrameLoop::Current();
  if (!loop) return;
  deltaTime += (static_cast<float>(loop->Time().deltaTime) - deltaTime) * 0.1F;
}

std::string Fps::Text() const {
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0F, 1.0F / deltaTime);
}

}  // namespace corbelin
