#pragma once
// What the builders of the main scene's content share: a named object placed
// under its parent, and pictures from the asset catalog.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/assets/sprite.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace pellucor::scene_content {

// A new scene object `name` under `parent`, at `localPosition`.
platform::GameObject& ChildAt(platform::GameObject& parent, const std::string& name, glm::vec3 localPosition);
// The same made in the template store, for parts that are copied later.
platform::GameObject& TemplateChildAt(platform::GameObject& parent, const std::string& name, glm::vec3 localPosition);
// The catalog's picture `key`, loaded at once; none when the catalog does not
// know the key. It shares the load, so the picture stays while an object
// shows it.
std::shared_ptr<const platform::Sprite> CatalogPicture(const std::string& key);
// A sprite renderer on `object` showing the catalog's picture `key`.
platform::SpriteRenderer& AddCatalogPicture(platform::GameObject& object, const std::string& key);

}  // namespace pellucor::scene_content
