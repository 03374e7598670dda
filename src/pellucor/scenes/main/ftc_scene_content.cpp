#include "pellucor/scenes/main/ftc_scene_content.h"

#include <memory>
#include <string>

#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"
#include "pellucor/main/gameplay/ftc/bowl/fill_able_item.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/gameplay/ftc/cat/item_trigger_controllers.h"
#include "pellucor/main/components/audio_service_manager.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/home/clickable_item.h"
#include "pellucor/main/gameplay/home/gift_item.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/systems/drag_item/ftc_drag_able_item_view.h"
#include "pellucor/scenes/main/scene_content_parts.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/sprite.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/virtual_camera.h"

namespace pellucor {

using scene_content::AddCatalogPicture;
using scene_content::ChildAt;

namespace {

// Half the height the camera sees, in world units: on the 9:16 screen it
// shows x from -2.8 to 2.8. The room's things lie within x -2.8 to 2.8 and,
// to stay clear of the screens' bars and buttons, y -3 to 2.
constexpr float kCameraSize = 5.0F;
constexpr float kFtcCameraDistance = 10.0F;
// The foods' and the bowl's pictures are drawn at this scale (256 pixels
// at 100 a unit would be half the room wide).
constexpr float kFtcPictureScale = 0.55F;

platform::GameObject& BuildCat(platform::GameObject& holder) {
  // Made inactive, so that its components wake once their settings are in.
  // Its distance from the bowl grows with its size: at the largest (1.1) it
  // still stands inside the room.
  platform::GameObject& cat = ChildAt(holder, "Cat", glm::vec3(1.25F, -0.4F, 0.0F));
  cat.SetActive(false);
  AddCatalogPicture(cat, "skin_default");
  auto& animator = cat.AddComponent<platform::Animator>();
  animator.AddState("Idle", 2.0F, true);
  animator.AddState("Eat", 1.0F, true);
  animator.AddState("Dance", 1.0F, true);
  animator.AddTriggerTransition(std::string(CatView::IdleTrigger), "Idle");
  animator.AddTriggerTransition(std::string(CatView::EatTrigger), "Eat");
  animator.AddTriggerTransition(std::string(CatView::DanceTrigger), "Dance");
  auto& view = cat.AddComponent<CatView>();
  view.animator = &animator;
  view.bubbleChatPosition = &ChildAt(cat, "BubbleChatPosition", glm::vec3(0.0F, 1.6F, 0.0F)).GetTransform();
  auto& ftcCat = cat.AddComponent<FtcCatView>();
  // Behind the cat, away from the bowl: a tap there must find the poop, and
  // nothing falling into the kitchen's bowl may land on it.
  platform::GameObject& poop = ChildAt(cat, "Poop", glm::vec3(0.8F, -0.6F, 0.0F));
  // A tap on it cleans the cat: the click system picks it by its rigid body.
  auto& poopBody = poop.AddComponent<platform::Rigidbody>();
  poopBody.SetIsKinematic(true);
  poopBody.SetUseGravity(false);
  poop.AddComponent<platform::BoxCollider>().size = glm::vec3(0.6F, 0.6F, 1.0F);
  poop.AddComponent<DirtyItem>();
  ftcCat.dirtyItem = &poop;
  cat.SetActive(true);
  return cat;
}

platform::GameObject& BuildBowl(platform::GameObject& holder) {
  // Above the foods: a food is only ever lifted towards it.
  platform::GameObject& bowl = ChildAt(holder, "Bowl", glm::vec3(0.0F, -0.8F, 0.0F));
  bowl.SetActive(false);
  platform::GameObject& picture = ChildAt(bowl, "Picture", glm::vec3(0.0F));
  picture.GetTransform().SetLocalScale(glm::vec3(kFtcPictureScale, kFtcPictureScale, 1.0F));
  AddCatalogPicture(picture, "ftc_bowl");
  // The solid box lets a ray find the bowl; the larger trigger feels the
  // food held over it.
  auto& solid = bowl.AddComponent<platform::BoxCollider>();
  solid.size = glm::vec3(1.2F, 0.6F, 1.0F);
  auto& trigger = bowl.AddComponent<platform::BoxCollider>();
  trigger.size = glm::vec3(1.6F, 1.4F, 1.0F);
  trigger.center = glm::vec3(0.0F, 0.4F, 0.0F);
  trigger.SetIsTrigger(true);
  platform::GameObject& fillStart = ChildAt(bowl, "FillStart", glm::vec3(0.0F, -0.2F, 0.0F));
  platform::GameObject& fillEnd = ChildAt(bowl, "FillEnd", glm::vec3(0.0F, 0.25F, 0.0F));
  platform::GameObject& marker = ChildAt(bowl, "FillMarker", glm::vec3(0.0F));
  auto& fill = bowl.AddComponent<FillAbleItem>();
  fill.startFill = &fillStart.GetTransform();
  fill.endFill = &fillEnd.GetTransform();
  fill.fill = &marker.GetTransform();
  auto& view = bowl.AddComponent<BowlItemView>();
  view.itemTransform = &ChildAt(bowl, "ItemTransform", glm::vec3(0.0F, 0.2F, 0.0F)).GetTransform();
  view.vfxEat = &ChildAt(bowl, "VfxEat", glm::vec3(0.0F, 0.5F, 0.0F));
  view.fillAbleItem = &fill;
  bowl.SetActive(true);
  return bowl;
}

// The clip of `key`, or null when it is not in the catalog. Clips registered
// in code stay with the catalog, so the reference stays good.
platform::AudioClip* FtcClip(const std::string& key) {
  platform::AssetSystem* assets = platform::AssetSystem::Current();
  if (!assets || !assets->IsKnownKey(key)) return nullptr;
  return assets->LoadAssetAsync<platform::AudioClip>(key).WaitForCompletion();
}

// While `food` is held over the bowl it pours with a sound, under the
// player's sound setting.
void AddPourSound(platform::GameObject& bowl, const std::string& name, platform::Collider& food) {
  platform::GameObject& sound = ChildAt(bowl, name + "PourSound", glm::vec3(0.0F));
  sound.SetActive(false);
  auto& source = sound.AddComponent<platform::AudioSource>();
  source.SetClip(FtcClip(std::string(SoundId::ChewFood)));
  auto& manager = sound.AddComponent<AudioServiceManager>();
  manager.audioSource = &source;
  manager.audioType = AudioType::Sfx;
  manager.playOnAwake = false;
  manager.loop = true;
  auto& trigger = bowl.AddComponent<ItemTriggerSoundController>();
  trigger.audioServiceManager = &manager;
  trigger.targetCol = &food;
}

void BuildFood(platform::GameObject& holder, const FtcSceneObjects& room, const std::string& name,
               const std::string& pictureKey, glm::vec3 position) {
  platform::GameObject& food = ChildAt(holder, name, position);
  food.SetActive(false);
  auto& body = food.AddComponent<platform::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& collider = food.AddComponent<platform::BoxCollider>();
  collider.size = glm::vec3(0.9F, 0.9F, 1.0F);
  if (platform::GameObject* bowl = room.bowl.Get()) AddPourSound(*bowl, name, collider);
  platform::GameObject& visible = ChildAt(food, "Body", glm::vec3(0.0F));
  visible.GetTransform().SetLocalScale(glm::vec3(kFtcPictureScale, kFtcPictureScale, 1.0F));
  AddCatalogPicture(visible, pictureKey);
  platform::GameObject& hand = ChildAt(food, "Hand", glm::vec3(0.0F));
  auto& drag = food.AddComponent<FtcDragAbleItemView>();
  drag.target = &room.bowl->GetTransform();
  drag.offsetRotateAngle = glm::vec3(0.0F, 0.0F, 20.0F);
  drag.offsetPosition = glm::vec3(0.0F, 0.2F, 0.0F);
  drag.virtualHandPos = &hand.GetTransform();
  // Waking now lays the drag plane through the bowl and finds the body.
  food.SetActive(true);
}

}  // namespace

void BuildRoomBackdrop(platform::GameObject& group, const std::string& backdrop) {
  // Behind the room's things, scaled from the picture's height to the view's.
  constexpr float kBackdropDepth = 5.0F;
  constexpr int kBackdropSortingOrder = -100;
  platform::GameObject& object = ChildAt(group, "Backdrop", glm::vec3(0.0F, 0.0F, kBackdropDepth));
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.SetSprite(scene_content::CatalogPicture(backdrop));
  renderer.SetSortingOrder(kBackdropSortingOrder);
  const float height = renderer.GetSprite() ? renderer.GetSprite()->LocalBounds().size.y : 0.0F;
  const float scale = height > 0.0F ? 2.0F * kCameraSize / height : 1.0F;
  object.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0F));
}

void BuildMainCamera() {
  platform::GameObject& object = platform::GameObject::Create("Main Camera");
  object.GetTransform().SetPosition(glm::vec3(0.0F, 0.0F, -kFtcCameraDistance));
  auto& camera = object.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(kCameraSize);
  camera.SetMainCamera(true);
  // The modes' virtual cameras take over the view while one is live.
  object.AddComponent<platform::CameraBrain>();
}

FtcSceneObjects BuildFtcRoom(platform::GameObject& holder) {
  FtcSceneObjects room;
  room.cat = &BuildCat(holder);
  room.bowl = &BuildBowl(holder);
  return room;
}

void BuildFtcFoods(platform::GameObject& holder, const FtcSceneObjects& room) {
  // Below the bowl (a food is lifted to it, never lowered) and above the
  // feed screen's food panel.
  BuildFood(holder, room, "Fish", "food_fish", glm::vec3(-1.3F, -2.3F, 0.0F));
  BuildFood(holder, room, "Milk", "food_milk", glm::vec3(1.6F, -2.35F, 0.0F));
}

namespace {

template <class TGift>
void BuildGiftBox(platform::GameObject& group, const std::string& name, const std::string& pictureKey,
                  glm::vec3 position) {
  platform::GameObject& box = ChildAt(group, name, position);
  box.SetActive(false);
  AddCatalogPicture(box, pictureKey);
  auto& body = box.AddComponent<platform::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  box.AddComponent<platform::BoxCollider>().size = glm::vec3(1.0F, 1.0F, 1.0F);
  auto& animator = box.AddComponent<platform::Animator>();
  animator.AddState("Closed", 1.0F, true);
  box.AddComponent<TGift>().animator = &animator;
  box.SetActive(true);
}

}  // namespace

void BuildGiftBoxes(platform::GameObject& skinGiftGroup, platform::GameObject& decorGiftGroup) {
  // Where the bowl stands on feeding levels (it is away while a box is
  // shown), clear of the hub's buttons, which would take the tap.
  const glm::vec3 place(0.0F, -0.8F, 0.0F);
  BuildGiftBox<SkinGiftItem>(skinGiftGroup, "SkinGiftBox", "feature_skin_shop", place);
  BuildGiftBox<DecorationGiftItem>(decorGiftGroup, "DecorGiftBox", "icon_decor_toy_box", place);
}

}  // namespace pellucor
