#include "pellucor/scenes/main/shop_scene_content.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "pellucor/main/gameplay/home_decoration/home_decoration_view.h"
#include "pellucor/main/gameplay/skin_shop/cat_skin_manager.h"
#include "pellucor/main/ui/shop_ui_assets.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_view.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace pellucor {

namespace {

platform::GameObject& Child(platform::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
  platform::GameObject& child = platform::GameObject::Create(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(localPosition);
  return child;
}

// A cat body whose material carries the skin texture.
platform::SpriteRenderer& CatBody(platform::GameObject& cat) {
  auto& renderer = cat.AddComponent<platform::SpriteRenderer>();
  renderer.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  return renderer;
}

}  // namespace

void BuildDecorationRoom(platform::GameObject& decorationGroup) {
  platform::GameObject& room = Child(decorationGroup, "Room", glm::vec3(0.0F));
  auto& view = room.AddComponent<HomeDecorationView>();
  view.vfxHolder = &Child(room, "EffectAnchor", glm::vec3(0.0F, 1.0F, 0.0F)).GetTransform();
  float x = -3.0F;
  for (const std::string& category : ShippedDecorationCategories()) {
    platform::GameObject& slot = Child(room, category, glm::vec3(x, 0.5F, 0.0F));
    slot.AddComponent<DecorationHolderView>().category = category;
    view.decorationHolderViews.emplace_back(slot.GetComponent<DecorationHolderView>());
    x += 2.0F;
  }
}

void BuildSkinShopRoom(platform::GameObject& skinShopGroup) {
  platform::GameObject& shopCat = Child(skinShopGroup, "ShopCat", glm::vec3(0.0F, -0.5F, 0.0F));
  auto& view = shopCat.AddComponent<SkinShopView>();
  view.meshRenderer = &CatBody(shopCat);
  view.catPosition = &Child(shopCat, "EffectAnchor", glm::vec3(0.0F, -1.0F, 0.0F)).GetTransform();
}

void BuildHomeCat(platform::GameObject& homeGroup) {
  // Made inactive, so that its components wake once their settings are in.
  platform::GameObject& homeCat = Child(homeGroup, "HomeCat", glm::vec3(1.5F, -1.0F, 0.0F));
  homeCat.SetActive(false);
  auto& mesh = homeCat.AddComponent<SkinMeshItem>();
  mesh.skinRenderer = &CatBody(homeCat);
  homeCat.AddComponent<CatSkinManager>().skinMeshItem = &mesh;
  homeCat.SetActive(true);
}

}  // namespace pellucor
