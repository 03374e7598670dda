#pragma once
// The brush the player presses and drags: one scene object with a collider
// and two sprites (the body, whose top centre is the tip where tracing and
// painting happen, and the coloured part). The active state sets its kind
// and hands it press, drag and release callbacks, which run only while the
// coloring page or the gallery screen is the screen on top. At rest it
// glides back to its place on the screen and turns to its rest orientation.
// The brush item chosen in the shop (template category "Brush") decides its
// two sprites.
//
// Presses: a press of the pointer whose ray from the target camera hits
// the brush's collider starts a press; each later frame it is held is a
// drag, and its release ends it.
//
// Container: a component of the coloring scene, found in its hierarchy and
// injected (Construct); one per scene.

#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "platform/assets/sprite.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/tasks/task.h"
#include "tintfold/signals/coloring_signals.h"

namespace tintfold {

enum class BrushType { None = 0, Soft = 1, Hard = 2 };

class Brush : public platform::Cloneable<Brush> {
 public:
  using InjectMethod =
      platform::Inject<platform::SignalSink, halvane::HalvaneItemBlueprint, corbelin::IGameAssets, corbelin::IScreenManager>;

  Brush() = default;
  // A copy keeps the settings; callbacks, services and presses are its own.
  Brush(const Brush& other);
  Brush& operator=(const Brush&) = delete;

  // [SECTION] Settings of the scene object
  glm::quat onUseRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::quat onIdleRotation{1.0F, 0.0F, 0.0F, 0.0F};
  platform::ObjectRef<platform::Camera> targetCamera;  // required
  glm::vec2 idlePositionOnViewport{0.5F, 0.15F};
  bool IsIdle = true;
  platform::ObjectRef<platform::SpriteRenderer> baseRenderer;
  platform::ObjectRef<platform::SpriteRenderer> coloredRenderer;

  // [SECTION] Set and cleared by the states
  std::function<void()> OnDrag;
  std::function<void()> OnDown;
  std::function<void()> OnUp;

  tintfold::BrushType BrushType() const { return type_; }
  // A new kind shows the brush (None hides it); the current kind again
  // changes nothing.
  void SetBrushType(tintfold::BrushType value);
  // Sets the kind without showing or hiding (the scene object's setting).
  void SetInitialBrushType(tintfold::BrushType value) { type_ = value; }

  // The tip: the top centre of the body sprite, in world space.
  glm::vec3 DrawPosition() const;
  // Moves the brush so that its tip lands on `value`.
  void SetDrawPosition(const glm::vec3& value);
  // Moves the brush so that its tip lands on `position` in x and y, at depth 0.
  void SetTargetPosition(const glm::vec3& position);
  void SetBrushColor(const platform::Color& color);
  void SetBrushData(std::shared_ptr<const platform::Sprite> coloredSprite,
                    std::shared_ptr<const platform::Sprite> baseSprite);

  void Construct(std::shared_ptr<platform::SignalSink> signalBus,
                 std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint,
                 std::shared_ptr<corbelin::IGameAssets> gameAssets,
                 std::shared_ptr<corbelin::IScreenManager> screenManager) {
    Inject(std::move(signalBus), std::move(itemBlueprint), std::move(gameAssets), std::move(screenManager));
  }
  // Keeps the services and follows ChangeBrushSignal.
  void Inject(std::shared_ptr<platform::SignalSink> signalBus,
              std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint,
              std::shared_ptr<corbelin::IGameAssets> gameAssets,
              std::shared_ptr<corbelin::IScreenManager> screenManager);
  // The brush item's sprites "<image>.colored" and "<image>.base"; a
  // missing item or sprite fails the task and keeps the sprites.
  platform::Task<> OnChangeBrushSignal(ChangeBrushSignal signal);
  // Whether the screen on top is the coloring page or the gallery screen.
  bool IsValidToUse() const;

  // [SECTION] Presses on the collider
  void OnMouseDown();
  void OnMouseDrag();
  void OnMouseUp();

 protected:
  void Update() override;

 private:
  static platform::Task<> LoadBrushSprites(platform::ObjectRef<Brush> self, ChangeBrushSignal signal);
  void FollowPointer();

  tintfold::BrushType type_ = tintfold::BrushType::None;
  bool pressed_ = false;
  std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::SignalSubscription changeBrush_;
};

}  // namespace tintfold
