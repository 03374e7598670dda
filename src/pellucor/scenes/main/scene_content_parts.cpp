/*
 * Small helpers that create a named object under a parent and fetch pictures from the asset
 * catalog, with a missing picture passed on as null instead of stopping the build.
 */
#include "pellucor/scenes/main/scene_content_parts.h"

#include "platform/assets/asset_system.h"

namespace pellucor::scene_content {

namespace {
// The parent comes first, so that the position is then set relative to it.
platform::GameObject& PlaceUnder(platform::GameObject& child, platform::GameObject& parent, glm::vec3 localPosition) {
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(localPosition);
  return child;
}
}  // namespace

platform::GameObject& ChildAt(platform::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
  return PlaceUnder(platform::GameObject::Create(name), parent, localPosition);
}

platform::GameObject& TemplateChildAt(platform::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
  return PlaceUnder(platform::GameObject::CreateTemplate(name), parent, localPosition);
}

// Null in three cases: no asset system is current, the key is unknown, or the load yields no
// sprite.
std::shared_ptr<const platform::Sprite> CatalogPicture(const std::string& key) {
  platform::AssetSystem* assets = platform::AssetSystem::Current();
  if (!assets || !assets->IsKnownKey(key)) return nullptr;
  const platform::AsyncOperationHandle<platform::Sprite> load = assets->LoadAssetAsync<platform::Sprite>(key);
  const platform::Sprite* sprite = load.WaitForCompletion();
  if (!sprite) return nullptr;
  // This shared_ptr points at the sprite but shares ownership of the load operation, which
  // therefore lives as long as any copy of the pointer.
  return std::shared_ptr<const platform::Sprite>(load.Operation(), sprite);
}

// The renderer is added even when the picture is null.
platform::SpriteRenderer& AddCatalogPicture(platform::GameObject& object, const std::string& key) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.SetSprite(CatalogPicture(key));
  return renderer;
}

}  // namespace pellucor::scene_content
