#include "pellucor/scenes/main/shop_scene_content.h"

#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "pellucor/main/gameplay/home_decoration/home_decoration_view.h"
#include "pellucor/main/gameplay/skin_shop/cat_skin_manager.h"
#include "pellucor/main/ui/shop_ui_assets.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_view.h"
#include "pellucor/scenes/main/scene_content_parts.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace pellucor {

using scene_content::ChildAt;

namespace {

// A cat body whose material carries the skin texture.
platform::SpriteRenderer& CatBody(platform::GameObject& cat) {
  auto& renderer = cat.AddComponent<platform::SpriteRenderer>();
  renderer.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  return renderer;
}

}  // namespace

void BuildDecorationRoom(platform::GameObject& decorationGroup) {
  platform::GameObject& room = ChildAt(decorationGroup, "Room", glm::vec3(0.0F));
  auto& view = room.AddComponent<HomeDecorationView>();
  view.vfxHolder = &ChildAt(room, "EffectAnchor", glm::vec3(0.0F, 1.0F, 0.0F)).GetTransform();
  // Where each category's item stands in the room: in view above the
  // upgrade screen's cards (the camera shows x -2.8 to 2.8).
  const std::map<std::string, glm::vec3> places = {{"Window", {0.0F, 2.1F, 0.0F}},
                                                   {"Cat Bed", {-1.5F, 0.5F, 0.0F}},
                                                   {"Scratching Post", {1.6F, 0.9F, 0.0F}},
                                                   {"Toy Box", {0.1F, 0.3F, 0.0F}}};
  float x = -1.8F;
  for (const std::string& category : ShippedDecorationCategories()) {
    const auto place = places.find(category);
    platform::GameObject& slot =
        ChildAt(room, category, place != places.end() ? place->second : glm::vec3(x, -0.2F, 0.0F));
    slot.AddComponent<DecorationHolderView>().category = category;
    view.decorationHolderViews.emplace_back(slot.GetComponent<DecorationHolderView>());
    x += 1.2F;
  }
}

void BuildSkinShopRoom(platform::GameObject& skinShopGroup) {
  platform::GameObject& shopCat = ChildAt(skinShopGroup, "ShopCat", glm::vec3(0.0F, -0.5F, 0.0F));
  auto& view = shopCat.AddComponent<SkinShopView>();
  view.meshRenderer = &CatBody(shopCat);
  view.catPosition = &ChildAt(shopCat, "EffectAnchor", glm::vec3(0.0F, -1.0F, 0.0F)).GetTransform();
}

void DressHomeCat(platform::GameObject& cat) {
  auto* body = cat.GetComponent<platform::SpriteRenderer>();
  if (!body) body = &cat.AddComponent<platform::SpriteRenderer>();
  // The skin texture goes on the body's material.
  if (!body->SharedMaterial()) body->SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  // The cat is awake already: the components are made from settings, so that
  // they wake with their references in.
  SkinMeshItem meshSettings;
  meshSettings.skinRenderer = body;
  auto& mesh = cat.AddComponent<SkinMeshItem>(meshSettings);
  CatSkinManager skinSettings;
  skinSettings.skinMeshItem = &mesh;
  cat.AddComponent<CatSkinManager>(skinSettings);
}

}  // namespace pellucor
