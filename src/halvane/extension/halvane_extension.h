#pragma once
// The template's small helpers around the user interface: random points in
// boxes and rectangles, a world position placed on a UI layer, and the
// readable rotation of an object. Pure functions of their arguments, the
// engine's cameras and random source, except for one cached canvas size.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/bounds.h"
#include "platform/core/random.h"
#include "platform/reactive/frame_streams.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/transform.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace corbelin {
class IScreenPresenter;
}  // namespace corbelin

namespace halvane {

class HalvaneBadgeNotifySystem;
class HalvaneBadgeNotifyView;

// An axis-aligned box: its centre and its full size on each axis.
using Bounds = platform::Bounds;

class HalvaneExtension {
 public:
  // [SECTION] Roulettes and weighted picks

  // A roulette: a timer that ticks at once and then every `currentCycle`
  // seconds of game time, calling `everyCycle` (when given) with a random
  // item each tick, and lowering `currentCooldownTime` by `currentCycle`
  // while it is above 0; the tick that finds it used up also calls
  // `onComplete` with items[finalItemIndex] (a random item for -1) and stops.
  // `randomTimerDispose` is set to the roulette's timer: disposing it (or
  // dropping it) stops the roulette.
  template <class T>
  static void GachaItemWithTimer(const std::vector<T>& items, platform::Subscription& randomTimerDispose,
                                 std::function<void(const T&)> onComplete, std::function<void(const T&)> everyCycle,
                                 float currentCooldownTime, float currentCycle, int finalItemIndex);

  // One of `elements`, each as likely as its share of the weights; when the
  // walk picks none (weights that do not sum to a positive number),
  // elements[defaultElementIndex]. Missing or unequal inputs, or no
  // elements, throw std::invalid_argument("Invalid input").
  template <class T>
  static T RandomGachaWithWeight(const std::vector<T>& elements, const std::vector<float>& weights,
                                 int defaultElementIndex);
  // The same over a map from element to weight (integer or float), in the
  // map's order.
  template <class Map>
    requires requires(const Map& m) { m.begin()->first; m.begin()->second; }
  static typename Map::key_type RandomGachaWithWeight(const Map& dictionary, int defaultElementIndex) {
    std::vector<typename Map::key_type> elements;
    std::vector<float> weights;
    for (const auto& [element, weight] : dictionary) {
      elements.push_back(element);
      weights.push_back(static_cast<float>(weight));
    }
    return RandomGachaWithWeight(elements, weights, defaultElementIndex);
  }

  // True for a missing or empty string.
  static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

  // Each coordinate uniform between centre - size/2 and centre + size/2
  // (bounds included).
  static glm::vec3 RandomPointInBounds(const Bounds& bounds);
  // The same for x and y only.
  static glm::vec2 Random2DPointInBounds(const Bounds& bounds);

  // A random point of the rectangle, in its local coordinates: its lower
  // left and upper right world corners taken to screen points through
  // `uiCamera` (null: a canvas drawn straight over the screen), a screen
  // point drawn uniformly between them, and that point brought back into
  // the rectangle through `uiCamera` (the origin when the rectangle is seen
  // edge-on).
  static glm::vec2 GetRandomPointInRectTransform(const platform::RectTransform& rect,
                                                 const platform::Camera* uiCamera);

  // Where `worldPosition`, as the scene's main camera shows it, goes on the
  // UI layer `rootUIShow` drawn by `uiCamera`: the UI camera takes the main
  // camera's orthographic size, the position is brought into rootUIShow's
  // local space through the UI camera, and the two cameras' x/y offset is
  // added in canvas units (canvasSize / 10 per world unit); z is 0. Without
  // a main camera (logged) the UI camera stands for it.
  static glm::vec3 GetUIPositionFromWorldPosition(const platform::RectTransform& rootUIShow,
                                                  platform::Camera& uiCamera, const glm::vec3& worldPosition);
  // The reference resolution of the canvas on or above rootUIShow, read by
  // the first GetUIPositionFromWorldPosition and kept for the run; zero
  // until then (setting it back to zero makes the next call read it again).
  static inline glm::vec2 canvasSize{0.0F, 0.0F};

  // The object's rotation as signed angles in degrees, as an inspector shows
  // them: from the Euler angles (x, y, z in 0 to 360; z applied first, then
  // x, then y), Y and Z above 180 become negative; upright (up . world up
  // >= 0) an X of 270 to 360 becomes X - 360; upside down an X of 0 to 90 or
  // 270 to 360 becomes 180 - X.
  static glm::vec3 GetRealRotationFromInSpector(const platform::Transform& transform);
  // The Euler angles (degrees, each in [0, 360)) of a rotation, in the
  // order above; x lies in [0, 90] or [270, 360).
  static glm::vec3 EulerAngles(const glm::quat& rotation);

  // [SECTION] Badges (defined in halvane/badge/halvane_badge_notify_system.h)

  // Puts `badgeView` on the parent screen (given as its presenter, or as its
  // presenter class; none puts it on no screen), lit while any badge of the
  // TNextScreen screen is.
  template <class TNextScreen>
  static void RegisterBadge(HalvaneBadgeNotifySystem& system, HalvaneBadgeNotifyView& badgeView,
                            const corbelin::IScreenPresenter& parentScreenPresenter);
  template <class TNextScreen>
  static void RegisterBadge(HalvaneBadgeNotifySystem& system, HalvaneBadgeNotifyView& badgeView,
                            std::optional<std::type_index> parentScreenPresenter);
};

// [SECTION] Template definitions

namespace detail {
// A draw in [0, 1) from the engine's random source.
float UnitDraw();
}  // namespace detail

template <class T>
T HalvaneExtension::RandomGachaWithWeight(const std::vector<T>& elements, const std::vector<float>& weights,
                                          int defaultElementIndex) {
  if (elements.empty() || elements.size() != weights.size()) throw std::invalid_argument("Invalid input");
  float total = 0.0F;
  for (float weight : weights) total += weight;
  float r = detail::UnitDraw();
  if (total > 0.0F) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const float share = weights[i] / total;
      if (r < share) return elements[i];
      r -= share;
    }
  }
  return elements.at(static_cast<std::size_t>(defaultElementIndex));
}

template <class T>
void HalvaneExtension::GachaItemWithTimer(const std::vector<T>& items, platform::Subscription& randomTimerDispose,
                                          std::function<void(const T&)> onComplete,
                                          std::function<void(const T&)> everyCycle, float currentCooldownTime,
                                          float currentCycle, int finalItemIndex) {
  struct Roulette {
    std::vector<T> items;
    std::function<void(const T&)> onComplete;
    std::function<void(const T&)> everyCycle;
    float cooldown;
    float cycle;
    int finalIndex;
    bool done = false;
  };
  auto roulette = std::make_shared<Roulette>(Roulette{items, std::move(onComplete), std::move(everyCycle),
                                                      currentCooldownTime, currentCycle, finalItemIndex});
  auto timer = std::make_shared<platform::Subscription>();
  auto pick = [](const std::vector<T>& from) -> const T& {
    return from.at(static_cast<std::size_t>(platform::Random::Global().IntRange(0, static_cast<int>(from.size()))));
  };
  auto tick = [roulette, pick, weakTimer = std::weak_ptr<platform::Subscription>(timer)](std::int64_t) {
    Roulette& r = *roulette;
    if (r.done) return;
    if (r.everyCycle) r.everyCycle(pick(r.items));
    if (r.cooldown > 0.0F) {
      r.cooldown -= r.cycle;
      return;
    }
    r.done = true;
    if (r.onComplete) {
      r.onComplete(r.finalIndex == -1 ? pick(r.items) : r.items.at(static_cast<std::size_t>(r.finalIndex)));
    }
    if (auto running = weakTimer.lock()) running->Dispose();
  };
  // The first tick runs during Subscribe and may end the roulette at once.
  randomTimerDispose = platform::Subscription([timer] { timer->Dispose(); });
  *timer = platform::Timer(0.0, currentCycle).Subscribe(tick);
  if (roulette->done) timer->Dispose();
}

}  // namespace halvane
