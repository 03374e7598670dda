#pragma once
// A grade of the device's performance, from its cores and memory or from its
// graphics memory; and the launch velocity of a projectile.

#include <glm/vec2.hpp>

namespace halvane {

enum class Quality : int { Low = 0, Medium = 1, High = 2 };

class PerformanceUtil {
 public:
  // Low: at most 2 cores and 2048 MB; Medium: at most 3 cores, or less than
  // 4096 MB; High otherwise.
  static Quality CheckDevicePerformance();
  // Logs "Device VRAM: <MB> MB"; Low below 512 MB, Medium below 2048, High.
  static Quality CheckDevicePerformanceByVram();
};

class MotionProjectilesUtil {
 public:
  // The velocity at `source` of a body that rises to the height of `top` and
  // comes down on `target` under a downward gravity of |gravity|. A `top`
  // below `source` or `target` has no solution: not-a-number components.
  static glm::vec2 CalculateProjectileVelocityVector2D(glm::vec2 top, glm::vec2 source, glm::vec2 target,
                                                       glm::vec2 gravity);
};

}  // namespace halvane
