#include "halvane/extension/performance_util.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/device.h"
#include "platform/core/log_console.h"

namespace halvane {

Quality PerformanceUtil::CheckDevicePerformance() {
  const int cores = platform::Device::ProcessorCount();
  const int memory = platform::Device::SystemMemorySize();
  if (cores <= 2 && memory <= 2048) return Quality::Low;
  if (cores <= 3) return Quality::Medium;
  if (memory < 4096) return Quality::Medium;
  return Quality::High;
}

Quality PerformanceUtil::CheckDevicePerformanceByVram() {
  const int vram = platform::Device::GraphicsMemorySize();
  platform::LogConsole::Instance().Info("Device VRAM: " + std::to_string(vram) + " MB");
  if (vram < 512) return Quality::Low;
  if (vram < 2048) return Quality::Medium;
  return Quality::High;
}

glm::vec2 MotionProjectilesUtil::CalculateProjectileVelocityVector2D(glm::vec2 top, glm::vec2 source,
                                                                     glm::vec2 target, glm::vec2 gravity) {
  const float g = glm::length(gravity);
  const float vy = std::sqrt(2.0F * g * (top.y - source.y));
  const float time = (vy + std::sqrt(2.0F * g * (top.y - target.y))) / g;
  const float dx = std::fabs(target.x - source.x);
  const float vx = dx / time;
  // Through the launch angle and the speed, as the aiming code expects.
  const float angle = std::atan(vy * time / dx);
  const float speed = std::sqrt(vy * vy + vx * vx);
  const float sign = target.x < source.x ? -1.0F : 1.0F;
  return {sign * speed * std::cos(angle), speed * std::sin(angle)};
}

}  // namespace halvane
