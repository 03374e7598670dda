/*
 * Runs swipe detection in steps over one record shared by the program. In each step the readers
 * store the press or end point and say whether there is something to measure; DetectSwipe then
 * sets direction and velocity and calls the listeners. Input is polled, so a step has to see the
 * press before a later one measures the release; otherwise the earlier start point is used. The
 * record has no lock, so keep all calls on one thread.
 */
#include "corbelin/utilities/swipe/swipe_manager.h"

#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {

namespace {

struct SharedSwipe {
  // In the order a direction is looked for.
  std::vector<std::pair<Swipe, glm::vec2>> cardinalDirections = {
      {Swipe::Up, CardinalDirection::Up},           {Swipe::Down, CardinalDirection::Down},
      {Swipe::Right, CardinalDirection::Right},     {Swipe::Left, CardinalDirection::Left},
      {Swipe::UpRight, CardinalDirection::UpRight}, {Swipe::UpLeft, CardinalDirection::UpLeft},
      {Swipe::DownRight, CardinalDirection::DownRight}, {Swipe::DownLeft, CardinalDirection::DownLeft}};
  // Called in order of subscription. The id is kept beside the handler because std::function
  // objects cannot be compared for removal.
  std::vector<std::pair<SwipeManager::HandlerId, SwipeManager::OnSwipeDetectedHandler>> onSwipeDetected;
  SwipeManager::HandlerId nextHandler = 0;
  glm::vec2 swipeVelocity{0.0F, 0.0F};
  // Pixels per centimetre: 72 / 2.54 is about 28.3 until a SwipeManager reads the real screen.
  float dpcm = SwipeManager::defaultDPI / SwipeManager::dpcmFactor;
  double swipeStartTime = 0;
  double swipeEndTime = 0;
  bool autoDetectSwipes = false;
  // True once the current press has been reported; it blocks a second report until the next press.
  bool swipeEnded = false;
  Swipe swipeDirection = Swipe::None;
  glm::vec2 firstPressPos{0.0F, 0.0F};
  glm::vec2 secondPressPos{0.0F, 0.0F};
  platform::ObjectRef<SwipeManager> instance;
};

// Built on first use, so a SwipeManager constructed during static initialization finds it ready.
SharedSwipe& Shared() {
  static SharedSwipe shared;
  return shared;
}

// Real seconds of the frame loop: a swipe's speed does not follow the time scale.
double Now() {
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  // Without a loop both ends of a swipe read 0, which DetectSwipe turns into a zero velocity.
  return loop ? loop->Time().unscaledTime : 0;
}

// A press records the start; a release gives the end point and reports an
// input. With triggerSwipeAtMinLength the pointer is measured while it is
// held, from the press point to where it is now. A press also resets the end
// point, so nothing of an earlier swipe is measured.
void Press(glm::vec2 at) {
  SharedSwipe& s = Shared();
  s.firstPressPos = at;
  s.secondPressPos = at;
  s.swipeStartTime = Now();
  s.swipeEnded = false;
}

// Returns true when an end point was stored and should be measured. Only the touch at index 0 is
// followed.
bool ReadTouch(const SwipeManager& settings) {
  if (platform::Input::TouchCount() == 0) return false;
  const platform::Touch touch = platform::Input::GetTouch(0);
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      Press(touch.position);
      return false;
    case platform::TouchPhase::Ended:
      Shared().secondPressPos = touch.position;
      return true;
    // A cancelled touch is measured where it was given up, like a held one.
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary:
    case platform::TouchPhase::Canceled:
      if (!settings.triggerSwipeAtMinLength) return false;
      Shared().secondPressPos = touch.position;
      return true;
  }
  return false;
}

// Same contract as ReadTouch. The press is tested first, so a press and release seen in the same
// step count as a press only.
bool ReadMouse(const SwipeManager& settings) {
  if (platform::Input::GetMouseButtonDown(0)) {
    Press(platform::Input::MousePosition());
    return false;
  }
  if (platform::Input::GetMouseButtonUp(0)) {
    Shared().secondPressPos = platform::Input::MousePosition();
    return true;
  }
  if (!settings.triggerSwipeAtMinLength || !platform::Input::GetMouseButton(0)) return false;
  Shared().secondPressPos = platform::Input::MousePosition();
  return true;
}

}  // namespace

SwipeManager::SwipeManager() { BecomeInstance(); }

// The settings are listed by hand because the body must also run BecomeInstance; a new setting has
// to be added here or clones lose it.
SwipeManager::SwipeManager(const SwipeManager& other)
    : Cloneable(other),
      minSwipeLength(other.minSwipeLength),
      triggerSwipeAtMinLength(other.triggerSwipeAtMinLength),
      useEightDirections(other.useEightDirections) {
  BecomeInstance();
}

void SwipeManager::BecomeInstance() {
  SharedSwipe& s = Shared();
  s.instance = this;
  const float dpi = platform::Device::ScreenDpi();
  // A density of 0 falls back to the default. At 254 DPI this gives 100 pixels per centimetre, so
  // a minimum of 0.5 cm is 50 pixels.
  s.dpcm = (dpi == 0 ? defaultDPI : dpi) / dpcmFactor;
}

SwipeManager::HandlerId SwipeManager::AddOnSwipeDetected(OnSwipeDetectedHandler handler) {
  SharedSwipe& s = Shared();
  // Incremented before use, so the first id is 1 and removed ids are not given out again.
  const HandlerId id = ++s.nextHandler;
  s.onSwipeDetected.emplace_back(id, std::move(handler));
  s.autoDetectSwipes = true;
  return id;
}

void SwipeManager::RemoveOnSwipeDetected(HandlerId id) {
  std::erase_if(Shared().onSwipeDetected, [id](const auto& entry) { return entry.first == id; });
}

Swipe SwipeManager::DirectionOf(glm::vec2 vector) const {
  const float length = glm::length(vector);
  // A near-zero vector becomes (0, 0) instead of being divided by its length; its dot products are
  // 0, so the result is None.
  const glm::vec2 normalized = length > 1e-5F ? vector / length : glm::vec2(0.0F, 0.0F);
  const float threshold = useEightDirections ? eightDirAngle : fourDirAngle;
  for (const auto& [direction, reference] : Shared().cardinalDirections) {
    // The first reference above the threshold wins. With four directions, (0.8, 0.6) gives Up,
    // since 0.6 > 0.5 and Up is tested before Right. With eight, (0.6, 0.8) fails 0.906 for Up and
    // Right, then scores 1.4 against the unnormalized UpRight.
    if (glm::dot(normalized, reference) > threshold) return direction;
  }
  return Swipe::None;
}

void SwipeManager::DetectSwipe() {
  SharedSwipe& s = Shared();
  const SwipeManager* settings = s.instance.Get();
  // Without a SwipeManager there are no settings to detect with.
  if (settings == nullptr) {
    s.swipeDirection = Swipe::None;
    return;
  }
  // The mouse is read only when the touch gave nothing to measure.
  if (!ReadTouch(*settings) && !ReadMouse(*settings)) {
    s.swipeDirection = Swipe::None;
    return;
  }
  // Keeps the reported direction while the pointer is still held and on its release.
  if (s.swipeEnded) return;
  const glm::vec2 swipe = s.secondPressPos - s.firstPressPos;
  const float centimetres = glm::length(swipe) / s.dpcm;
  if (centimetres < settings->minSwipeLength) {
    if (!settings->triggerSwipeAtMinLength) s.swipeDirection = Swipe::None;
    return;
  }
  s.swipeEndTime = Now();
  const auto duration = static_cast<float>(s.swipeEndTime - s.swipeStartTime);
  // A move of (200, 0) pixels in 0.25 s gives (800, 0).
  s.swipeVelocity = duration > 0 ? swipe / duration : glm::vec2(0.0F, 0.0F);
  s.swipeDirection = settings->DirectionOf(swipe);
  // Set before the listeners run: one that calls a query such as IsSwipingUp starts another step,
  // which must stop at the check above instead of reporting again.
  s.swipeEnded = true;
  // With this copy, a listener removed during the round is still called in it, and one added waits
  // for the next swipe.
  const auto listeners = s.onSwipeDetected;  // a listener may unsubscribe
  for (const auto& [id, handler] : listeners) {
    if (handler) handler(s.swipeDirection, s.swipeVelocity);
  }
}

void SwipeManager::Update() {
  if (Shared().autoDetectSwipes) DetectSwipe();
}

bool SwipeManager::IsSwiping() { return Shared().swipeDirection != Swipe::None; }

// Several queries in one frame each run a step; after the first reports a swipe, the others keep
// its direction, so they agree.
bool SwipeManager::DetectAndIs(Swipe direction) {
  DetectSwipe();
  return Shared().swipeDirection == direction;
}

bool SwipeManager::IsSwipingUp() { return DetectAndIs(Swipe::Up); }
bool SwipeManager::IsSwipingDown() { return DetectAndIs(Swipe::Down); }
bool SwipeManager::IsSwipingLeft() { return DetectAndIs(Swipe::Left); }
bool SwipeManager::IsSwipingRight() { return DetectAndIs(Swipe::Right); }
bool SwipeManager::IsSwipingUpLeft() { return DetectAndIs(Swipe::UpLeft); }
bool SwipeManager::IsSwipingUpRight() { return DetectAndIs(Swipe::UpRight); }
bool SwipeManager::IsSwipingDownLeft() { return DetectAndIs(Swipe::DownLeft); }
bool SwipeManager::IsSwipingDownRight() { return DetectAndIs(Swipe::DownRight); }

Swipe SwipeManager::SwipeDirection() { return Shared().swipeDirection; }
glm::vec2 SwipeManager::SwipeVelocity() { return Shared().swipeVelocity; }
float SwipeManager::Dpcm() { return Shared().dpcm; }

// Ids start again at 1, so an id kept from before could remove a new listener.
void SwipeManager::ResetForTests() { Shared() = SharedSwipe{}; }

}  // namespace corbelin
