#pragma once
// Turns a touch, or the left mouse button, into a swipe with a direction and
// a velocity. The state is shared by the whole program (one swipe at a
// time); the settings come from the SwipeManager created last. Detection
// runs on demand (the IsSwiping... queries) or, once anything subscribes to
// OnSwipeDetected, every frame.
//
// A swipe: the press records its start point and time; the release (or,
// with triggerSwipeAtMinLength, the held pointer) gives the end point; one
// detection step reports it once, as long as it is at least minSwipeLength
// centimetres long; the next step without input sets the direction back to
// None. The velocity is the swipe's pixel vector per second of real time.

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace corbelin {

enum class Swipe : std::int32_t {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  Right = 4,
  UpLeft = 5,
  UpRight = 6,
  DownLeft = 7,
  DownRight = 8,
};

// The reference vector of each direction (x right, y up, not normalized).
struct CardinalDirection {
  static constexpr glm::vec2 Up{0, 1};
  static constexpr glm::vec2 Down{0, -1};
  static constexpr glm::vec2 Right{1, 0};
  static constexpr glm::vec2 Left{-1, 0};
  static constexpr glm::vec2 UpRight{1, 1};
  static constexpr glm::vec2 UpLeft{-1, 1};
  static constexpr glm::vec2 DownRight{1, -1};
  static constexpr glm::vec2 DownLeft{-1, -1};
};

class SwipeManager : public platform::Cloneable<SwipeManager> {
 public:
  using OnSwipeDetectedHandler = std::function<void(Swipe swipeDirection, glm::vec2 swipeVelocity)>;
  using HandlerId = std::uint64_t;

  static constexpr float eightDirAngle = 0.906F;
  static constexpr float fourDirAngle = 0.5F;
  static constexpr float defaultDPI = 72.0F;
  static constexpr float dpcmFactor = 2.54F;

  // Settings of this component.
  float minSwipeLength = 0.5F;  // centimetres
  bool triggerSwipeAtMinLength = false;
  bool useEightDirections = false;

  // A new (or instantiated) component becomes the one whose settings count.
  SwipeManager();
  SwipeManager(const SwipeManager& other);

  // [SECTION] The shared swipe
  // Chains a listener and switches automatic detection on for the run.
  static HandlerId AddOnSwipeDetected(OnSwipeDetectedHandler handler);
  // Unchains it; automatic detection stays on.
  static void RemoveOnSwipeDetected(HandlerId id);

  // The direction left by the last detection step (runs none).
  static bool IsSwiping();
  // Each runs one detection step, then compares its direction.
  static bool IsSwipingUp();
  static bool IsSwipingDown();
  static bool IsSwipingLeft();
  static bool IsSwipingRight();
  static bool IsSwipingUpLeft();
  static bool IsSwipingUpRight();
  static bool IsSwipingDownLeft();
  static bool IsSwipingDownRight();

  static Swipe SwipeDirection();
  static glm::vec2 SwipeVelocity();
  static float Dpcm();
  // The direction of a vector under this component's direction setting.
  Swipe DirectionOf(glm::vec2 vector) const;

  // Forgets the shared swipe, the listeners and the instance.
  static void ResetForTests();

 protected:
  void Update() override;

 private:
  static void DetectSwipe();
  static bool DetectAndIs(Swipe direction);
  void BecomeInstance();
};

}  // namespace corbelin
