#pragma once
// Tweens of scene objects and plain values. Each starts from the value the
// target has when the tween starts (after its delay), uses the manager
// Current(), and is targeted at the component it changes, so KillTweens on
// that component finds it and destroying the object ends it.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/tweens/tween.h"

namespace platform {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

// How a rotation tween turns: Shortest takes the shortest way to the end
// orientation; FullAngles turns through the Euler angles as given (-360 about
// z is a full turn); Additive turns by the given angles from where it starts.
enum class RotateMode { Shortest, FullAngles, Additive };

// [SECTION] Transforms
Tween TweenLocalMove(Transform& transform, const glm::vec3& end, double duration);
Tween TweenLocalMoveX(Transform& transform, float end, double duration);
Tween TweenLocalMoveY(Transform& transform, float end, double duration);
// World position.
Tween TweenMove(Transform& transform, const glm::vec3& end, double duration);
Tween TweenScale(Transform& transform, const glm::vec3& end, double duration);
Tween TweenScale(Transform& transform, float end, double duration);
// Local rotation to Euler angles in degrees.
Tween TweenLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                       RotateMode mode = RotateMode::Shortest);
// Shakes the local position (or scale) by `punch` and settles back where it
// started: `vibrato` swings per second, each swing back `elasticity` (0..1)
// as far as the one before. The ease setting does not apply.
Tween TweenPunchPosition(Transform& transform, const glm::vec3& punch, double duration,
                         int vibrato = 10, float elasticity = 1.0F);
Tween TweenPunchScale(Transform& transform, const glm::vec3& punch, double duration,
                      int vibrato = 10, float elasticity = 1.0F);

// [SECTION] Rect transforms
Tween TweenAnchorPos(RectTransform& rect, const glm::vec2& end, double duration);
Tween TweenAnchorPosY(RectTransform& rect, float end, double duration);
Tween TweenSizeDelta(RectTransform& rect, const glm::vec2& end, double duration);

// [SECTION] Colour and alpha
Tween TweenFade(CanvasGroup& group, float endAlpha, double duration);
Tween TweenFade(Graphic& graphic, float endAlpha, double duration);
Tween TweenColor(Graphic& graphic, const Color& end, double duration);
Tween TweenFillAmount(Image& image, float end, double duration);

// [SECTION] Plain values (no target unless SetTarget; the getter and setter
// must stay valid while the tween plays)
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                 double duration);
// Writes the rounded value (halves away from zero).
Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int end,
               double duration);
// From a fixed start value.
Tween TweenValue(float from, float to, double duration, std::function<void(float)> setter);

// [SECTION] Sequences and killing
Sequence NewSequence();
// Kills the tweens targeted at `target` (see TweenManager::KillTweensOf);
// returns how many. Nothing without a manager.
int KillTweens(const Object& target, bool complete = false);

}  // namespace platform
