/*
 * Builds tweens out of small callbacks that read and write one property. Most functions go through
 * ValueTween, which stores the start value when the tween starts and writes an interpolated value
 * at each step; rotations, punches and integers supply their own callbacks because plain
 * interpolation does not suit them. The component callbacks hold raw pointers, so the same
 * component is also passed as the tween's target: the manager kills a tween whose target was
 * destroyed.
 */
#include "platform/tweens/tween_shortcuts.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/tweens/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// The progress is not clamped, so an ease that overshoots carries the value past its end: from 2
// to 6 at t = 1.1 gives 6.4.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

// Preferred over the template for colours, as a non-template overload wins an equal match. Color
// therefore needs no arithmetic operators of its own.
Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A tween from the getter's value at start to `end`.
template <class T, class Get, class Set>
Tween ValueTween(Get get, Set set, T end, double duration, const Object* target) {
  // Both callbacks must see the same start value, but each lambda owns its captures. The shared
  // cell lets the startup write what the later steps read.
  auto start = std::make_shared<T>();
  return TweenManager::Require().Create(
      duration, [start, get] { *start = get(); },
      [start, set, end](float t) { set(Lerp(*start, end, t)); }, target);
}

// The offset of a punch at progress t: swings of shrinking size that end at 0.
float PunchOffset(float t, int swings, float elasticity) {
  // Progress is spread over `swings` equal segments: with 5 swings, t = 0.3 gives 1.5, halfway
  // between points 1 and 2.
  const float at = t * static_cast<float>(swings);
  // At t = 1 the index would be one segment too far. Capped, the last segment is read at fraction
  // 1 and ends on the final point, which is 0.
  const int index = std::min(static_cast<int>(at), swings - 1);
  const auto point = [&](int i) {
    if (i <= 0 || i >= swings) return 0.0F;
    // Odd points swing forward, even ones back and scaled by the elasticity. With 5 swings and
    // elasticity 0.5 the points 0 to 5 are 0, 1, -0.375, 0.5, -0.125 and 0. The division needs at
    // least 2 swings, which Punch guarantees.
    const float size = 1.0F - static_cast<float>(i - 1) / static_cast<float>(swings - 1);
    return i % 2 == 1 ? size : -size * elasticity;
  };
  return Lerp(point(index), point(index + 1), at - static_cast<float>(index));
}

Tween Punch(Transform& transform, const glm::vec3& punch, double duration, int vibrato,
            float elasticity, bool scale) {
  // The product is truncated: 10 per second over 0.25 seconds is 2.5, so 2 swings. The minimum of
  // 2 leaves one point between the two resting ends and keeps the divisor in PunchOffset above
  // zero.
  const int swings = std::max(2, static_cast<int>(static_cast<double>(vibrato) * duration));
  elasticity = std::clamp(elasticity, 0.0F, 1.0F);
  auto start = std::make_shared<glm::vec3>();
  Transform* t = &transform;
  Tween tween = TweenManager::Require().Create(
      duration, [start, t, scale] { *start = scale ? t->LocalScale() : t->LocalPosition(); },
      [start, t, punch, swings, elasticity, scale](float progress) {
        // Each step is computed from the stored start and not from the current value, so nothing
        // accumulates and the final offset of 0 restores the start. Other changes to the same
        // property during the punch are overwritten.
        const glm::vec3 value = *start + punch * PunchOffset(progress, swings, elasticity);
        if (scale) {
          t->SetLocalScale(value);
        } else {
          t->SetLocalPosition(value);
        }
      },
      &transform);
  // The swings already have their shape, so the progress has to arrive evenly; a curve would bunch
  // them together.
  return tween.SetEase(Ease::Linear);
}

}  // namespace

Tween TweenLocalMove(Transform& transform, const glm::vec3& end, double duration) {
  Transform* t = &transform;
  return ValueTween<glm::vec3>([t] { return t->LocalPosition(); },
                               [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end, duration, t);
}

Tween TweenLocalMoveX(Transform& transform, float end, double duration) {
  Transform* t = &transform;
  return ValueTween<float>([t] { return t->LocalPosition().x; },
                           [t](float x) {
                             // The position is read again at each step and only x replaced, so a
                             // tween of y can run on the same transform at the same time.
                             glm::vec3 p = t->LocalPosition();
                             p.x = x;
                             t->SetLocalPosition(p);
                           },
                           end, duration, t);
}

Tween TweenLocalMoveY(Transform& transform, float end, double duration) {
  Transform* t = &transform;
  return ValueTween<float>([t] { return t->LocalPosition().y; },
                           [t](float y) {
                             // Takes x and z as they are now, which lets it run beside
                             // TweenLocalMoveX.
                             glm::vec3 p = t->LocalPosition();
                             p.y = y;
                             t->SetLocalPosition(p);
                           },
                           end, duration, t);
}

Tween TweenMove(Transform& transform, const glm::vec3& end, double duration) {
  Transform* t = &transform;
  // Start and end are both world positions, so the path does not follow a parent that moves during
  // the tween.
  return ValueTween<glm::vec3>([t] { return t->Position(); },
                               [t](const glm::vec3& v) { t->SetPosition(v); }, end, duration, t);
}

Tween TweenScale(Transform& transform, const glm::vec3& end, double duration) {
  Transform* t = &transform;
  return ValueTween<glm::vec3>([t] { return t->LocalScale(); },
                               [t](const glm::vec3& v) { t->SetLocalScale(v); }, end, duration, t);
}

Tween TweenScale(Transform& transform, float end, double duration) {
  // Fills all three axes with the same factor. The start is still read per axis, so an uneven
  // scale evens out gradually.
  return TweenScale(transform, glm::vec3(end), duration);
}

Tween TweenLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                       RotateMode mode) {
  Transform* t = &transform;
  if (mode == RotateMode::Shortest) {
    auto start = std::make_shared<glm::quat>();
    // The end is a single orientation, so whole turns are lost: 350 degrees about z from rest
    // turns back by 10. slerp picks the shorter arc between the two quaternions.
    const glm::quat end(glm::radians(eulerDegrees));
    return TweenManager::Require().Create(
        duration, [start, t] { *start = t->LocalRotation(); },
        [start, t, end](float e) { t->SetLocalRotation(glm::slerp(*start, end, e)); }, t);
  }
  // Here the angles are interpolated as numbers, which keeps turns beyond 180 degrees: from 0 to
  // -360 the halfway value is -180. The end is worked out at startup since Additive needs the
  // starting angles. These are read back from the quaternion, so a z set as 270 starts as -90.
  auto from = std::make_shared<glm::vec3>();
  auto to = std::make_shared<glm::vec3>();
  return TweenManager::Require().Create(
      duration,
      [from, to, t, eulerDegrees, mode] {
        *from = glm::degrees(glm::eulerAngles(t->LocalRotation()));
        *to = mode == RotateMode::Additive ? *from + eulerDegrees : eulerDegrees;
      },
      [from, to, t](float e) {
        // The angles are kept in degrees and converted only here, as glm builds quaternions from
        // radians.
        t->SetLocalRotation(glm::quat(glm::radians(Lerp(*from, *to, e))));
      },
      t);
}

Tween TweenPunchPosition(Transform& transform, const glm::vec3& punch, double duration, int vibrato,
                         float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, false);
}

Tween TweenPunchScale(Transform& transform, const glm::vec3& punch, double duration, int vibrato,
                      float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, true);
}

Tween TweenAnchorPos(RectTransform& rect, const glm::vec2& end, double duration) {
  RectTransform* r = &rect;
  return ValueTween<glm::vec2>([r] { return r->AnchoredPosition(); },
                               [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, end, duration, r);
}

Tween TweenAnchorPosY(RectTransform& rect, float end, double duration) {
  RectTransform* r = &rect;
  // Keeps the x of the moment, so something else may move the rect sideways meanwhile.
  return ValueTween<float>([r] { return r->AnchoredPosition().y; },
                           [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); },
                           end, duration, r);
}

Tween TweenSizeDelta(RectTransform& rect, const glm::vec2& end, double duration) {
  RectTransform* r = &rect;
  return ValueTween<glm::vec2>([r] { return r->SizeDelta(); },
                               [r](const glm::vec2& v) { r->SetSizeDelta(v); }, end, duration, r);
}

Tween TweenFade(CanvasGroup& group, float endAlpha, double duration) {
  CanvasGroup* g = &group;
  // SetAlpha clamps to 0..1, so an overshooting ease rests at the limit.
  return ValueTween<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha,
                           duration, g);
}

Tween TweenFade(Graphic& graphic, float endAlpha, double duration) {
  Graphic* g = &graphic;
  return ValueTween<float>([g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); },
                           endAlpha, duration, g);
}

Tween TweenColor(Graphic& graphic, const Color& end, double duration) {
  Graphic* g = &graphic;
  // Writes alpha along with the other channels. If a TweenFade runs on the same graphic, the one
  // made later writes last in each frame and wins.
  return ValueTween<Color>([g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); },
                           end, duration, g);
}

Tween TweenFillAmount(Image& image, float end, double duration) {
  Image* i = &image;
  return ValueTween<float>([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); },
                           end, duration, i);
}

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                 double duration) {
  // The callables are stored as given and first called when the tween plays, so an empty one
  // throws std::bad_function_call there and not here.
  return ValueTween<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int end,
               double duration) {
  auto start = std::make_shared<int>();
  return TweenManager::Require().Create(
      duration, [start, getter = std::move(getter)] { *start = getter(); },
      [start, setter = std::move(setter), end](float t) {
        // Computed in double because the int difference could overflow and a float cannot hold
        // every int above 16777216. Rounding, as opposed to truncating, lets the end value show
        // before the very last step: 0 to 3 at t = 0.5 is 1.5 and writes 2.
        const double value = *start + (static_cast<double>(end) - *start) * t;
        setter(static_cast<int>(std::lround(value)));
      });
}

Tween TweenValue(float from, float to, double duration, std::function<void(float)> setter) {
  // The startup is empty because the start value is already known.
  return TweenManager::Require().Create(duration, {}, [from, to, setter = std::move(setter)](float t) {
    setter(Lerp(from, to, t));
  });
}

// Throws std::logic_error without a manager, like the other functions here that make a tween.
Sequence NewSequence() { return TweenManager::Require().CreateSequence(); }

int KillTweens(const Object& target, bool complete) {
  // Uses Current and not Require, so cleanup code can call it after the manager is gone.
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace platform
