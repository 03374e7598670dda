#pragma once
// The game's static toolbox for the main scene: flying coins that start at a
// world object or a UI rect, the age text of a number of months, the notice
// shown when no rewarded ad is ready, endless tween presets, camera ray
// helpers, UI event-trigger wiring, a coin toss, the asset key a class
// names, and texture helpers.
//
// The coin helpers reach the screen provider and the template inventory
// without injection: they are resolved from the current container on first
// use and kept (app-wide services, so they stay valid across scenes).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "pellucor/extensions/addressable_id_attribute.h"
#include "platform/assets/texture.h"
#include "platform/core/color.h"
#include "platform/di/type_name.h"
#include "platform/physics/physics.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
class HalvaneInventoryDataController;
}

namespace pellucor {

class ScreenProvider;
struct TransitionType;

class ExtensionMethods {
 public:
  // The size of the shared rect the world-object coins start from.
  static constexpr glm::vec2 RectSize{100.0F, 100.0F};

  // [SECTION] Flying coins

  // Adds the coins through the template inventory, flying 6 to 9 icons for
  // 1 s from the screen point of `worldTransform` (from the overlay's lower
  // left corner without one).
  static platform::Task<> AddCurrency(int amount, platform::ObjectRef<platform::Transform> worldTransform,
                                      std::string currencyId);
  // The same, the icons starting at `startRect`.
  static platform::Task<> AddCurrency(int amount, platform::ObjectRef<platform::RectTransform> startRect,
                                      std::string currencyId);
  // Resolve the screen provider (the inventory) from the current container
  // when none is kept.
  static void InitScreenHandler();
  static void InitInventoryController();

  // [SECTION] Texts and notices

  // The localized age: "1 Year", "2 Years  3 Months", "5 Months"; empty for 0.
  static platform::Task<std::string> MonthToAge(int totalMonth);
  // Shows the "AdsNotAvailable" notice with a medium-rectangle ad; its OK
  // runs `onOk` (or closes it without one), its cancel closes it and runs
  // `onClose` when given. Returns at once.
  static void OnRewardedFail(std::function<void()> onOk, std::function<void()> onClose);

  // [SECTION] Camera and physics

  // Where the camera ray through `screenPosition` meets `plane`; the zero
  // vector when the ray runs parallel to it or it lies behind the camera.
  static glm::vec3 GetPositionOnWorldByDistance(const platform::Camera& camera, const platform::Plane& plane,
                                                const glm::vec3& screenPosition);
  // The physics ray of unlimited length through `screenPosition`.
  static platform::RaycastHit FireRaycast(const platform::Camera& camera, const glm::vec3& screenPosition,
                                          bool& isHit);
  // The main camera's screen point of a world position, with z 0. Throws
  // std::logic_error when there is no main camera.
  static glm::vec3 ToScreenPosition(const glm::vec3& worldPosition);

  // [SECTION] Endless tween presets

  // World (local) position to its current value plus the direction,
  // normalized, times `distance`, looping without end.
  static platform::Tween PlayMoveAnimation(platform::Transform& transform, const glm::vec3& direction, float distance,
                                           float duration, platform::Ease ease, platform::LoopType loopType);
  static platform::Tween PlayLocalMoveAnimation(platform::Transform& transform, const glm::vec3& direction,
                                                float distance, float duration, platform::Ease ease,
                                                platform::LoopType loopType);
  // Local scale to `scaleFactor` times its current value, looping without end.
  static platform::Tween PlayScaleAnimation(platform::Transform& transform, float scaleFactor, float duration,
                                            platform::Ease ease, platform::LoopType loopType);
  // From the start angles to the target angles (degrees), looping without end.
  static platform::Tween PlayRotateAnimation(platform::Transform& transform, const glm::vec3& startValue,
                                             const glm::vec3& targetValue, float duration, platform::RotateMode mode,
                                             platform::Ease ease, platform::LoopType loopType);
  // A punch of the scale by scaleFactor - 1 (vibrato 10, elasticity 1); the
  // ease is not applied.
  static void PlayPunchScaleAnimation(platform::Transform& transform, float scaleFactor, float duration,
                                      platform::Ease ease);

  // [SECTION] Odds and ends

  // A coin toss from the engine's random source.
  static bool RandomBoolean();
  // Appends an entry of `eventType` that runs `action` (when given) with the
  // event's data.
  static void AddEventEntry(platform::EventTrigger& trigger, platform::EventTriggerType eventType,
                            std::function<void(const platform::PointerEventData&)> action);

  // The AddressableIdAttribute of the object's run-time class. C++ has no
  // attributes to read at run time: the attribute is a static member found
  // through the type the caller names, so the object must be passed as its
  // own class. One passed through a base class of another class (the
  // base's attribute is not its own), or of a class without one, throws
  // std::logic_error "Object: <class> can't contained AddressableIdAttribute"
  // naming its run-time class.
  template <class T>
  static const AddressableIdAttribute& GetAddressableId(const T& obj) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(obj) != typeid(T)) return RequireAddressableId(nullptr, platform::FullTypeName(typeid(obj)));
    }
    return RequireAddressableId(AddressableIdOf<T>(), platform::FullTypeName(typeid(T)));
  }
  // The same for a transition presenter class known by its descriptor.
  static const AddressableIdAttribute& GetAddressableId(const TransitionType& type);

  // An HTML colour as the colour cells read it; transparent black when the
  // text is not one.
  static platform::Color AsColor(std::string_view text);

  // [SECTION] Textures

  // What the camera sees, as a new opaque texture of that size. Nothing is
  // rendered headless: the texture is black.
  static std::shared_ptr<platform::Texture> CameraToTexture(const platform::Camera& camera, int width, int height);
  // The texture as PNG, its bytes as a JSON text (a base64 string).
  static std::string Texture2DToString(const platform::Texture& texture);
  // The opposite: a new opaque texture of the image's own size, or of
  // width x height (black) when the bytes are no image. Text that is not a
  // JSON string of base64 throws std::invalid_argument.
  static std::shared_ptr<platform::Texture> StringToTexture2D(std::string_view text, int width, int height);

 private:
  static const AddressableIdAttribute& RequireAddressableId(const AddressableIdAttribute* attribute,
                                                            const std::string& className);
  static platform::Task<> AddCurrencyFrom(platform::ObjectRef<platform::RectTransform> startRect, int amount,
                                          std::string currencyId);
  static platform::Task<> ShowRewardedFailNotice(std::function<void()> onOk, std::function<void()> onClose);

  static std::weak_ptr<ScreenProvider> screenProvider;
  static std::weak_ptr<halvane::HalvaneInventoryDataController> inventoryDataController;
  static platform::ObjectRef<platform::RectTransform> currencyStartRect;
};

}  // namespace pellucor
