/*
 * Backs the main scene's static helpers, which hold no state beyond three shared statics: two
 * weakly held services and one reusable start rect. The coin helpers and the rewarded-ad notice
 * first make sure their service is resolved, then hand over to a private coroutine that only locks
 * it, so that order has to stay. The tween presets work out their end value from the transform as
 * it stands at the call. The texture helpers form a pair: one wraps pixels as PNG, base64 and
 * JSON, the other unwraps them in reverse order.
 */
#include "pellucor/extensions/extension_methods.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "corbelin/utilities/container/container_utils.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/blueprints/color_converter.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/ui/transition/i_transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/assets/png_codec.h"
#include "platform/core/base64.h"
#include "platform/core/random.h"
#include "platform/di/di_container.h"

namespace pellucor {

// Weak references, so these statics do not prolong the life of the services; another owner must
// keep them alive.
std::weak_ptr<ScreenProvider> ExtensionMethods::screenProvider;
std::weak_ptr<halvane::HalvaneInventoryDataController> ExtensionMethods::inventoryDataController;
platform::ObjectRef<platform::RectTransform> ExtensionMethods::currencyStartRect;

namespace {

// Directions shorter than this count as none.
constexpr float kShortestDirection = 0.00001F;

// Dividing by a zero length would give NaN components, so very short directions become the zero
// vector instead. For example (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
glm::vec3 NormalizedOrZero(const glm::vec3& direction) {
  const float length = glm::length(direction);
  return length > kShortestDirection ? direction / length : glm::vec3(0.0F);
}

// "{0} {1}".
std::string CountAndWord(int count, const std::string& word) { return std::to_string(count) + " " + word; }

}  // namespace

// [SECTION] Flying coins

void ExtensionMethods::InitScreenHandler() {
  // A weak pointer reads as expired both before the first use and after the service has been
  // destroyed, so either case resolves again from whichever container is current.
  if (screenProvider.expired()) {
    screenProvider = corbelin::ContainerUtils::GetCurrentContainer().Resolve<ScreenProvider>();
  }
}

void ExtensionMethods::InitInventoryController() {
  if (inventoryDataController.expired()) {
    inventoryDataController =
        corbelin::ContainerUtils::GetCurrentContainer().Resolve<halvane::HalvaneInventoryDataController>();
  }
}

platform::Task<> ExtensionMethods::AddCurrency(int amount, platform::ObjectRef<platform::Transform> worldTransform,
                                               std::string currencyId) {
  InitScreenHandler();
  InitInventoryController();
  // The rect is built only while the reference is empty. Later calls reuse the same object, so
  // each call moves the rect that earlier calls started from.
  if (!currencyStartRect) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("CurrencyRect");
    auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(RectSize);
    // Both anchors sit on the parent's lower left corner, so the anchored position set below can
    // take screen coordinates measured from that corner.
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({0.0F, 0.0F});
    currencyStartRect = &rect;
  }
  platform::RectTransform& rect = *currencyStartRect;
  rect.GetGameObject().SetActive(true);
  const std::shared_ptr<ScreenProvider> provider = screenProvider.lock();
  // Done on every call, not just at creation, so the rect follows the provider's present root
  // canvas.
  rect.SetParent(provider->RootUICanvas()->RootUIOverlayTransform());
  rect.SetPivot({0.5F, 0.5F});
  // This function is not a coroutine itself, so the exception for a missing main camera leaves the
  // call directly and not through the returned task. Without a transform no camera is needed.
  const glm::vec3 start = worldTransform ? ToScreenPosition(worldTransform->Position()) : glm::vec3(0.0F);
  rect.SetAnchoredPosition({start.x, start.y});
  return AddCurrencyFrom(currencyStartRect, amount, std::move(currencyId));
}

platform::Task<> ExtensionMethods::AddCurrency(int amount, platform::ObjectRef<platform::RectTransform> startRect,
                                               std::string currencyId) {
  // The screen provider is not needed here, because the caller's rect already has its place in the
  // UI.
  InitInventoryController();
  return AddCurrencyFrom(startRect, amount, std::move(currencyId));
}

platform::Task<> ExtensionMethods::AddCurrencyFrom(platform::ObjectRef<platform::RectTransform> startRect, int amount,
                                                   std::string currencyId) {
  // The shared pointer lives in the coroutine frame and keeps the inventory alive until the
  // awaited flight ends.
  const std::shared_ptr<halvane::HalvaneInventoryDataController> inventory = inventoryDataController.lock();
  co_await inventory->AddCurrency(amount, std::move(currencyId), startRect, "", 6, 10, 1.0F, 0.3F);
}

// [SECTION] Texts and notices

platform::Task<std::string> ExtensionMethods::MonthToAge(int totalMonth) {
  // Held across the four awaits below, so the localization system cannot go away between two
  // words.
  const std::shared_ptr<LocalizationSystem> localization =
      corbelin::ContainerUtils::GetCurrentContainer().Resolve<LocalizationSystem>();
  const std::string years = co_await localization->ConvertToLocaleLanguage("Years");
  const std::string year = co_await localization->ConvertToLocaleLanguage("Year");
  const std::string month = co_await localization->ConvertToLocaleLanguage("Month");
  const std::string months = co_await localization->ConvertToLocaleLanguage("Months");

  const int wholeYears = totalMonth / 12;
  const int rest = totalMonth % 12;
  // 12 to 23 months hold exactly one whole year and take the singular; 24 is the first total to
  // read "2 Years".
  std::string yearText = CountAndWord(wholeYears, totalMonth <= 23 ? year : years);
  const std::string& monthWord = rest <= 1 ? month : months;
  if (totalMonth >= -11 && totalMonth <= 11) yearText.clear();
  std::string monthText;
  std::string separator;
  // With 27 months, 27 / 12 is 2 and 27 % 12 is 3, giving "2 Years", two spaces and "3 Months".
  // With 24 the rest is 0, so month text and separator both stay empty and nothing trails the
  // years.
  if (rest != 0) {
    monthText = CountAndWord(rest, monthWord);
    separator = "  ";
  }
  if (totalMonth >= 12 || totalMonth <= -12) co_return yearText + separator + monthText;
  co_return monthText;
}

void ExtensionMethods::OnRewardedFail(std::function<void()> onOk, std::function<void()> onClose) {
  // Must come first: the coroutine locks the provider without resolving it.
  InitScreenHandler();
  ShowRewardedFailNotice(std::move(onOk), std::move(onClose)).Forget();
}

platform::Task<> ExtensionMethods::ShowRewardedFailNotice(std::function<void()> onOk, std::function<void()> onClose) {
  // The cancel action closes the notice, which is known once it is shown.
  auto shown = std::make_shared<std::weak_ptr<NotificationPopupPresenter>>();
  // The holder is shared with this callback but refers to the popup weakly, so the callback does
  // not keep its own popup alive. Until the notice has been shown the lock yields null, and a
  // cancel then only runs onClose.
  std::function<void()> cancel = [shown, onClose = std::move(onClose)] {
    if (const auto popup = shown->lock()) popup->CloseView();
    if (onClose) onClose();
  };
  const std::shared_ptr<ScreenProvider> provider = screenProvider.lock();
  std::string popupId(NotifyId::AdsNotAvailable);
  platform::Task<std::shared_ptr<NotificationPopupPresenter>> showing =
      provider->ShowNotify(std::move(popupId), true, std::move(onOk), std::move(cancel));
  const std::shared_ptr<NotificationPopupPresenter> popup = co_await showing;
  *shown = popup;
}

// [SECTION] Camera and physics

glm::vec3 ExtensionMethods::GetPositionOnWorldByDistance(const platform::Camera& camera, const platform::Plane& plane,
                                                         const glm::vec3& screenPosition) {
  // Only x and y choose the ray; the z of the screen position is ignored.
  const platform::Ray ray = camera.ScreenPointToRay({screenPosition.x, screenPosition.y});
  float distance = 0.0F;
  if (!plane.Raycast(ray, distance)) return glm::vec3(0.0F);
  return ray.GetPoint(distance);
}

platform::RaycastHit ExtensionMethods::FireRaycast(const platform::Camera& camera, const glm::vec3& screenPosition,
                                                   bool& isHit) {
  platform::RaycastHit hit;
  // Written on a hit and on a miss alike, so callers should test isHit before reading the returned
  // hit.
  isHit = platform::Physics::Raycast(camera.ScreenPointToRay({screenPosition.x, screenPosition.y}), hit);
  return hit;
}

glm::vec3 ExtensionMethods::ToScreenPosition(const glm::vec3& worldPosition) {
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) throw std::logic_error("There is no main camera to take a screen position from");
  glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
  screen.z = 0.0F;
  return screen;
}

// [SECTION] Endless tween presets

platform::Tween ExtensionMethods::PlayMoveAnimation(platform::Transform& transform, const glm::vec3& direction,
                                                    float distance, float duration, platform::Ease ease,
                                                    platform::LoopType loopType) {
  // The target is fixed here, from the position at the call. From (1, 0, 0) with direction (0, 2,
  // 0) and distance 3 it is (1, 3, 0). A direction counted as none leaves the target at the
  // present position.
  const glm::vec3 target = transform.Position() + NormalizedOrZero(direction) * distance;
  return platform::TweenMove(transform, target, duration).SetEase(ease).SetLoops(-1, loopType);
}

platform::Tween ExtensionMethods::PlayLocalMoveAnimation(platform::Transform& transform, const glm::vec3& direction,
                                                         float distance, float duration, platform::Ease ease,
                                                         platform::LoopType loopType) {
  // The offset is in the parent's space, so the parent's rotation and scale affect the path seen
  // in the world.
  const glm::vec3 target = transform.LocalPosition() + NormalizedOrZero(direction) * distance;
  return platform::TweenLocalMove(transform, target, duration).SetEase(ease).SetLoops(-1, loopType);
}

platform::Tween ExtensionMethods::PlayScaleAnimation(platform::Transform& transform, float scaleFactor, float duration,
                                                     platform::Ease ease, platform::LoopType loopType) {
  return platform::TweenScale(transform, transform.LocalScale() * scaleFactor, duration)
      .SetEase(ease)
      .SetLoops(-1, loopType);
}

platform::Tween ExtensionMethods::PlayRotateAnimation(platform::Transform& transform, const glm::vec3& startValue,
                                                      const glm::vec3& targetValue, float duration,
                                                      platform::RotateMode mode, platform::Ease ease,
                                                      platform::LoopType loopType) {
  // Snaps to the start angles before the tween is created. glm builds the quaternion from radians,
  // hence the conversion, while the tween takes its target in degrees.
  transform.SetLocalRotation(glm::quat(glm::radians(startValue)));
  return platform::TweenLocalRotate(transform, targetValue, duration, mode).SetEase(ease).SetLoops(-1, loopType);
}

void ExtensionMethods::PlayPunchScaleAnimation(platform::Transform& transform, float scaleFactor, float duration,
                                               platform::Ease) {
  // The punch is an offset from the present scale: a factor of 1.2 punches by 0.2 on each axis,
  // and a factor of 1 by nothing.
  platform::TweenPunchScale(transform, glm::vec3(scaleFactor - 1.0F), duration, 10, 1.0F);
}

// [SECTION] Odds and ends

bool ExtensionMethods::RandomBoolean() { return platform::Random::Global().IntRange(0, 10) < 5; }

void ExtensionMethods::AddEventEntry(platform::EventTrigger& trigger, platform::EventTriggerType eventType,
                                     std::function<void(const platform::PointerEventData&)> action) {
  // The entry is added even for an empty action; the check inside matters because calling an empty
  // std::function throws.
  trigger.Triggers().push_back({eventType, [action = std::move(action)](const platform::PointerEventData& data) {
                                  if (action) action(data);
                                }});
}

const AddressableIdAttribute& ExtensionMethods::GetAddressableId(const TransitionType& type) {
  return RequireAddressableId(type.addressableId, type.fullName);
}

// Both GetAddressableId overloads end here, so a missing attribute gives the same error text. The
// result refers to the attribute itself, not to a copy.
const AddressableIdAttribute& ExtensionMethods::RequireAddressableId(const AddressableIdAttribute* attribute,
                                                                     const std::string& className) {
  if (!attribute) throw std::logic_error("Object: " + className + " can't contained AddressableIdAttribute");
  return *attribute;
}

platform::Color ExtensionMethods::AsColor(std::string_view text) { return ColorConverter().ConvertFromString(text); }

// [SECTION] Textures

namespace {

std::shared_ptr<platform::Texture> OpaqueBlack(int width, int height) {
  auto texture = std::make_shared<platform::Texture>("Texture", width, height);
  std::vector<std::uint8_t>& pixels = texture->MutablePixels();
  // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 touches alpha
  // alone.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return texture;
}

}  // namespace

std::shared_ptr<platform::Texture> ExtensionMethods::CameraToTexture(const platform::Camera&, int width, int height) {
  return OpaqueBlack(width, height);
}

std::string ExtensionMethods::Texture2DToString(const platform::Texture& texture) {
  // The dump adds the JSON quotes around the base64 text, which StringToTexture2D expects to find.
  return nlohmann::json(platform::EncodeBase64(platform::EncodePng(texture))).dump();
}

std::shared_ptr<platform::Texture> ExtensionMethods::StringToTexture2D(std::string_view text, int width, int height) {
  // With exceptions turned off, malformed JSON yields a discarded value, which is not a string, so
  // it reaches the same throw as valid JSON of another type.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_string()) throw std::invalid_argument("The texture text is not a JSON string");
  const std::optional<std::vector<std::uint8_t>> bytes = platform::DecodeBase64(json.get<std::string>());
  if (!bytes) throw std::invalid_argument("The texture text is not base64");
  const std::optional<platform::DecodedImage> image = platform::DecodePng(*bytes);
  // The only use of the requested width and height; a decoded image brings its own size.
  if (!image) return OpaqueBlack(width, height);
  auto texture = std::make_shared<platform::Texture>("Texture", image->width, image->height);
  std::vector<std::uint8_t>& pixels = texture->MutablePixels();
  // Replaces the whole buffer with the decoded pixels. The loop after it overwrites their alpha,
  // so transparency stored in the PNG does not survive loading.
  pixels = image->rgba;
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // an RGB texture
  return texture;
}

}  // namespace pellucor
