/*
 * Builds the DIY kitchen as a tree of scene objects and registers builders for the ingredients'
 * pour objects. BuildDIYKitchen makes the parts first and then hands their addresses to the
 * DIYView on the kitchen's root, which is how the view reaches the spoon, the liquid, the anchors
 * and the cameras. RegisterDIYPourAssets works apart from that: it reads the ingredient table and
 * stores one builder per new key, and the templates themselves are made when a builder is run.
 */
#include "pellucor/scenes/main/diy_scene_content.h"

#include <memory>
#include <optional>
#include <string>

#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/diy/buoyancy.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/ingredient_pour_view.h"
#include "pellucor/main/gameplay/diy/liquid_pour_view.h"
#include "pellucor/scenes/main/scene_content_parts.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/sprite.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/liquid_effect.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/camera.h"
#include "platform/scene/virtual_camera.h"

namespace pellucor {

using scene_content::AddCatalogPicture;
using scene_content::ChildAt;
using scene_content::TemplateChildAt;

namespace {

// Orthographic sizes are half the visible height, so the bowl camera shows 5.2 units and the cat
// camera 8.
constexpr float kBowlCameraSize = 2.6F;
constexpr float kCatCameraSize = 4.0F;
constexpr float kDiyCameraDistance = 10.0F;

platform::VirtualCamera& VirtualCameraAt(platform::GameObject& holder, const std::string& name, glm::vec3 position,
                                         float size) {
  platform::GameObject& object = ChildAt(holder, name, position);
  auto& camera = object.AddComponent<platform::VirtualCamera>();
  camera.orthographicSize = size;
  // Starts inactive, so that neither camera takes the view before it is switched on.
  object.SetActive(false);
  return camera;
}

// [SECTION] Pour objects

// The liquid colours of a sauce, by ingredient id; other sauces are brown.
platform::Color SauceColor(const std::string& id) {
  if (id == "diy_yogurt") return {0.96F, 0.95F, 0.9F, 1.0F};
  if (id == "diy_cream") return {0.99F, 0.93F, 0.8F, 1.0F};
  return {0.55F, 0.33F, 0.16F, 1.0F};
}

// A piece template, kept out of the scene; the pool copies it.
Buoyancy& Piece(const std::string& name, const std::string& pictureKey) {
  platform::GameObject& piece = platform::GameObject::CreateTemplate(name);
  // Switched off before the components are added, so none of them wakes on the template itself.
  piece.SetActive(false);
  piece.GetTransform().SetLocalScale(glm::vec3(0.35F));
  AddCatalogPicture(piece, pictureKey);
  auto& body = piece.AddComponent<platform::Rigidbody>();
  body.SetUseGravity(true);
  // The radius is scaled with the object: 0.5 at scale 0.35 gives 0.175 units.
  piece.AddComponent<platform::SphereCollider>().radius = 0.5F;
  auto& buoyancy = piece.AddComponent<Buoyancy>();
  // Buoyancy is given the body of this same piece, so the body has to be added first.
  buoyancy.rgBody = &body;
  return buoyancy;
}

platform::GameObject& SolidPour(const DIYIngredientItemRecord& record) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(record.ModelAddressable);
  AddCatalogPicture(root, record.ImageAddressable);
  root.GetTransform().SetLocalScale(glm::vec3(0.8F));
  auto& view = root.AddComponent<IngredientPourView>();
  // The root's scale applies to its children too: 0.6 down at scale 0.8 puts the pour point 0.48
  // units below the root.
  view.pourPosition = &TemplateChildAt(root, "PourPosition", glm::vec3(0.0F, -0.6F, 0.0F)).GetTransform();
  view.soundEffect = &TemplateChildAt(root, "PourSound", glm::vec3(0.0F));
  view.delaySpawn = 0.1F;
  // The piece is a template of its own, not a child of the root, and shows the same picture as the
  // ingredient.
  view.listPiece.emplace_back(&Piece(record.Id + "_piece", record.ImageAddressable));
  return root;
}

platform::GameObject& LiquidPour(const DIYIngredientItemRecord& record) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(record.ModelAddressable);
  AddCatalogPicture(root, record.ImageAddressable);
  root.GetTransform().SetLocalScale(glm::vec3(0.8F));
  auto& view = root.AddComponent<LiquidPourView>();
  // Both colours are set alike, so the poured sauce has a single tone.
  view.color1 = SauceColor(record.Id);
  view.color2 = SauceColor(record.Id);
  platform::GameObject& stream = TemplateChildAt(root, "Stream", glm::vec3(0.0F, -0.6F, 0.0F));
  auto& particles = stream.AddComponent<platform::ParticleSystem>();
  // Looping keeps the stream running past one particle cycle, so the length of a pour is not tied
  // to it.
  particles.Main().loop = true;
  view.particleSystem = &particles;
  view.soundEffect = &TemplateChildAt(root, "PourSound", glm::vec3(0.0F));
  return root;
}

}  // namespace

void BuildDIYKitchen(platform::GameObject& holder) {
  // Made inactive, so that its components wake once their settings are in.
  platform::GameObject& kitchen = ChildAt(holder, "DIYKitchen", glm::vec3(0.0F));
  kitchen.SetActive(false);

  platform::GameObject& bowl = ChildAt(kitchen, "DIYBowl", glm::vec3(0.0F, -1.6F, 0.0F));
  AddCatalogPicture(bowl, "diy_bowl");
  platform::GameObject& floor = ChildAt(bowl, "BowlFloor", glm::vec3(0.0F, -0.3F, 0.0F));
  // The floor's centre is at y -1.9 in the kitchen (-1.6 - 0.3) and it is 0.2 thick, so its top is
  // at -1.8, the same height as the origin of the liquid object below.
  floor.AddComponent<platform::BoxCollider>().size = glm::vec3(3.0F, 0.2F, 1.0F);
  platform::GameObject& liquidObject = ChildAt(bowl, "Liquid", glm::vec3(0.0F, -0.2F, 0.0F));
  auto& liquid = liquidObject.AddComponent<platform::LiquidEffect>();
  platform::GameObject& body = ChildAt(liquidObject, "LiquidBody", glm::vec3(0.0F));
  // The zero height makes the bowl start out empty: the liquid's picture shows nothing until its y
  // scale is raised.
  body.GetTransform().SetLocalScale(glm::vec3(1.4F, 0.0F, 1.0F));
  liquid.body = &AddCatalogPicture(body, "diy_liquid");
  auto& liquidController = bowl.AddComponent<LiquidController>();
  liquidController.minMaxRange = glm::vec2(0.0F, 0.5F);
  liquidController.liquid = &liquid;

  platform::GameObject& spoonRoot = ChildAt(kitchen, "Spoon", glm::vec3(0.0F, -1.2F, 0.0F));
  auto& spoon = spoonRoot.AddComponent<SpoonView>();
  // The body starts 2.5 to the right of the spoon's root, at (2.5, -1.2) in the kitchen, which is
  // exactly where SpoonPark lies.
  platform::GameObject& spoonObject = ChildAt(spoonRoot, "SpoonBody", glm::vec3(2.5F, 0.0F, 0.0F));
  AddCatalogPicture(spoonObject, "diy_spoon");
  spoon.spoonObj = &spoonObject.GetTransform();
  // The spoon's anchors hang under the kitchen and not under the spoon, so they stay put while the
  // spoon moves.
  spoon.center = &ChildAt(kitchen, "SpoonCenter", glm::vec3(0.0F, -1.5F, 0.0F)).GetTransform();
  spoon.startPosition = &ChildAt(kitchen, "SpoonPark", glm::vec3(2.5F, -1.2F, 0.0F)).GetTransform();
  spoon.position = &ChildAt(kitchen, "SpoonInBowl", glm::vec3(0.0F, -1.2F, 0.0F)).GetTransform();
  spoon.yPos = 0.2F;
  spoon.radius = 0.5F;
  spoon.speed = 1.0F;
  // The spoon has its own inactive flag, so it stays hidden when the kitchen is switched on at the
  // end; the two cameras do the same.
  spoonRoot.SetActive(false);

  auto& view = kitchen.AddComponent<DIYView>();
  view.spoonView = &spoon;
  view.liquidController = &liquidController;
  // On a 9:16 screen the bowl camera sees about 1.46 units to each side of x 0, so an ingredient
  // at 3.5 starts out of view, while both pour points at 0.8 are inside it.
  view.startIngredientPosition = &ChildAt(kitchen, "IngredientStart", glm::vec3(3.5F, 0.2F, 0.0F)).GetTransform();
  view.leftPosition = &ChildAt(kitchen, "PourLeft", glm::vec3(-0.8F, 0.2F, 0.0F)).GetTransform();
  view.rightPosition = &ChildAt(kitchen, "PourRight", glm::vec3(0.8F, 0.2F, 0.0F)).GetTransform();
  view.diyCamera = &VirtualCameraAt(kitchen, "DIYCamera", glm::vec3(0.0F, -1.0F, -kDiyCameraDistance), kBowlCameraSize);
  view.catCloserCamera =
      &VirtualCameraAt(kitchen, "CatCloserCamera", glm::vec3(1.6F, -0.8F, -kDiyCameraDistance), kCatCameraSize);
  kitchen.SetActive(true);
}

void RegisterDIYPourAssets(platform::AssetSystem& assets) {
  const std::optional<std::string> text = platform::Resources::ReadText(
      "BlueprintData/" + std::string(DIYIngredientItemBlueprint::kBlueprintReader.DataPath) + ".csv");
  // Without the table's text nothing is registered, and the scene is still built.
  if (!text) return;
  // Shared, because each builder keeps a reference to the table and may run long after this
  // function has returned.
  auto table = std::make_shared<DIYIngredientItemBlueprint>();
  try {
    table->DeserializeFromCsv(*text);
  } catch (...) {
    // A table that does not read registers no pour objects; a pick then
    // fails to spawn and names the key.
    return;
  }
  for (const auto& [id, record] : *table) {
    // A key the asset system already knows keeps its asset; the builder here only fills gaps.
    if (assets.IsKnownKey(record.ModelAddressable)) continue;
    const bool liquid = record.Category == DIYItemCategory::Sauce;
    // The id is copied into the builder, since the loop's own names are gone when it runs; the row
    // is then looked up again in the shared table.
    assets.RegisterObjectBuilder(record.ModelAddressable, [table, key = id, liquid]() -> platform::GameObject& {
      const DIYIngredientItemRecord& row = table->At(key);
      return liquid ? LiquidPour(row) : SolidPour(row);
    });
  }
}

}  // namespace pellucor
