/*
 * Turns level and gallery descriptions into trees of template objects, and registers builders that
 * do so on demand. RegisterColoringContent only stores a builder under each key; the files are
 * read and the objects made when a builder runs. Levels get one child per part, with its path,
 * mesh and holes, while pictures get one sprite per part under a common container. Outlines go
 * through CutOutline, which gives a sprite and its centre, and the object is moved to that centre
 * so the shape lies where it was drawn.
 */
#include "tintfold/content/coloring_content.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/log_console.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/paths/path_creator.h"
#include "platform/rendering/mesh_filter.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "tintfold/common/strings.h"
#include "tintfold/gameplay/highlighter.h"
#include "tintfold/gameplay/level/gallery.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/gameplay/mark_manager.h"
#include "tintfold/gameplay/painting_point.h"
#include "tintfold/gameplay/painting_region.h"
#include "tintfold/gameplay/vfx_manager.h"

namespace tintfold::content {
namespace {

// Used for everything below a root, so that each part, hole and extra belongs to the template it
// was built for and goes wherever that goes.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
  platform::GameObject& child = platform::GameObject::CreateTemplate(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// A decoration: the outline cut into a sprite, tinted, placed where the
// outline lies.
platform::GameObject& BuildExtra(platform::GameObject& part, const ExtraDescription& extra) {
  platform::GameObject& object = Child(part, extra.name);
  // No holes are passed, so an extra is filled over its whole outline.
  CutShape shape = CutOutline(extra.name, Outline2D(extra.outline), {});
  object.GetTransform().SetLocalPosition({shape.center, 0.0F});
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  // The sprite is moved out of the shape, so the shape's sprite must not be read after this; the
  // centre was used above.
  renderer.SetSprite(std::move(shape.sprite));
  renderer.SetColor(extra.color);
  return object;
}

// A round sprite of `radius` units, cut as regions are.
std::shared_ptr<const platform::Sprite> DiscSprite(const std::string& name, float radius) {
  std::vector<glm::vec3> anchors;
  // Twenty-four anchors, 15 degrees apart: k = 0 gives (radius, 0) and k = 6 gives (0, radius).
  // The path is closed, so the first anchor isn't repeated at the end.
  for (int k = 0; k < 24; ++k) {
    const double angle = 2.0 * std::numbers::pi * k / 24.0;
    anchors.emplace_back(radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle)),
                         0.0F);
  }
  return CutOutline(name, Outline2D(platform::BezierPath(anchors, true, platform::PathSpace::Xy, 0.0F)), {}).sprite;
}

// An empty key or one the catalog already knows is passed over, so whichever content came first
// keeps the key. The build itself doesn't run here.
template <class Build>
void RegisterColoringOnce(platform::AssetSystem& assets, const std::string& key, Build build) {
  if (key.empty() || assets.IsKnownKey(key)) return;
  assets.RegisterObjectBuilder(key, std::move(build));
}

}  // namespace

// The root carries the Level and each description becomes one child, in the file's order. Holes
// and extras hang under their part, so they move with it.
platform::GameObject& BuildLevel(const LevelDescription& level) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(level.name);
  root.AddComponent<Level>();
  for (const LevelPartDescription& description : level.parts) {
    platform::GameObject& object = Child(root, description.name);
    object.AddComponent<platform::PathCreator>(description.path);
    object.AddComponent<platform::MeshFilter>();
    object.AddComponent<platform::MeshRenderer>();
    object.AddComponent<MeshFromPath>().SetWidth(description.width);
    auto& part = object.AddComponent<LevelPart>();
    part.CreatePaintRegion = description.paint;
    // An empty list in the file keeps the colours a new LevelPart starts with, instead of clearing
    // them.
    if (!description.colors.empty()) part.Colors = description.colors;
    for (std::size_t i = 0; i < description.holes.size(); ++i) {
      // Holes are numbered from 1 in their names. Each is a child with nothing but a path; the
      // part reaches it through ExcludeParts.
      platform::GameObject& hole = Child(object, "Hole " + std::to_string(i + 1));
      part.ExcludeParts.emplace_back(&hole.AddComponent<platform::PathCreator>(description.holes[i]));
    }
    for (const ExtraDescription& extra : description.extraLine) part.ExtraLine.emplace_back(&BuildExtra(object, extra));
    for (const ExtraDescription& extra : description.extraPaint) part.ExtraPaint.emplace_back(&BuildExtra(object, extra));
  }
  return root;
}

// The parts go under a separate "Parts" object, which the Gallery keeps as its container, rather
// than straight under the root.
platform::GameObject& BuildGallery(const GalleryDescription& gallery) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(Strings::ToGalleryAddress(gallery.id));
  auto& picture = root.AddComponent<Gallery>();
  platform::GameObject& container = Child(root, "Parts");
  picture.PaintingRegionsContainer = &container;
  for (const GalleryPartDescription& description : gallery.parts) {
    platform::GameObject& object = Child(container, description.name);
    CutShape shape = CutOutline(description.name, Outline2D(description.outline), {});
    // The part sits at its shape's centre, so the required points below are shifted by it: with
    // the centre at (4, 1), an authored point (5, 3) is stored as (1, 2).
    object.GetTransform().SetLocalPosition({shape.center, 0.0F});
    // The renderer and the mask get the same sprite, so the masked area matches the drawn shape
    // exactly; neither call may move it out.
    object.AddComponent<platform::SpriteRenderer>().SetSprite(shape.sprite);
    object.AddComponent<platform::SpriteMask>().SetSprite(shape.sprite);
    auto& part = object.AddComponent<GalleryPart>();
    part.Color = description.color;
    part.PaintingPointRadius = description.paintingPointRadius;
    // Authored in the picture's coordinates; the part keeps its own.
    for (const glm::vec2& point : description.requiredPoints) part.RequiredPoints.push_back(point - shape.center);
  }
  return root;
}

platform::GameObject& BuildPaintingPoint() {
  platform::GameObject& root = platform::GameObject::CreateTemplate(PaintingPoint::kAssetKey);
  auto& emitter = root.AddComponent<platform::ParticleSystem>();
  emitter.Main().loop = true;  // paints for as long as the brush is down
  root.AddComponent<platform::ParticleSystemRenderer>();
  root.AddComponent<PaintingPoint>();
  return root;
}

platform::GameObject& BuildHighlighter() {
  platform::GameObject& root = platform::GameObject::CreateTemplate(Highlighter::kAssetKey);
  auto& renderer = root.AddComponent<platform::SpriteRenderer>();
  // Radius 0.5 makes the disc one unit across, so the object's scale is its diameter in units.
  renderer.SetSprite(DiscSprite(Highlighter::kAssetKey, 0.5F));
  renderer.SetColor({1.0F, 1.0F, 0.6F, 0.5F});
  root.AddComponent<Highlighter>();
  return root;
}

// The key serves as both the object's and the sprite's name; the start and end marks differ in
// nothing else here.
platform::GameObject& BuildMark(const char* key) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(key);
  root.AddComponent<platform::SpriteRenderer>().SetSprite(DiscSprite(key, 0.15F));
  root.AddComponent<platform::Animator>();
  return root;
}

platform::GameObject& BuildEffect(const char* key) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(key);
  auto& emitter = root.AddComponent<platform::ParticleSystem>();
  emitter.Main().duration = 1.5;
  emitter.Main().loop = false;
  // Neither looping nor starting by itself, the effect runs for 1.5 seconds each time it is
  // played.
  emitter.Main().playOnAwake = false;
  root.AddComponent<platform::ParticleSystemRenderer>();
  return root;
}

void RegisterColoringContent(platform::AssetSystem& assets) {
  for (const std::string& name : ShippedLevelNames()) {
    // The name is captured by copy, because the builder runs long after this loop's variable and
    // the list behind it are gone.
    RegisterColoringOnce(assets, name, [name]() -> platform::GameObject& {
      // Read when the level is first loaded, so a broken file fails that
      // load (naming the file) rather than the start of the game.
      std::optional<LevelDescription> level = LoadLevelFile(name);
      // A level listed at registration may have lost its file since; the exception then stops that
      // load alone.
      if (!level) throw std::runtime_error("the level file of " + name + " is gone");
      return BuildLevel(*level);
    });
  }
  for (int id : ShippedGalleryIds()) {
    RegisterColoringOnce(assets, Strings::ToGalleryAddress(id), [id]() -> platform::GameObject& {
      std::optional<GalleryDescription> gallery = LoadGalleryFile(id);
      if (!gallery) throw std::runtime_error("the gallery file of picture " + std::to_string(id) + " is gone");
      return BuildGallery(*gallery);
    });
  }
  RegisterColoringOnce(assets, PaintingPoint::kAssetKey, []() -> platform::GameObject& { return BuildPaintingPoint(); });
  RegisterColoringOnce(assets, Highlighter::kAssetKey, []() -> platform::GameObject& { return BuildHighlighter(); });
  RegisterColoringOnce(assets, MarkManager::kStartMarkKey,
               []() -> platform::GameObject& { return BuildMark(MarkManager::kStartMarkKey); });
  RegisterColoringOnce(assets, MarkManager::kEndMarkKey,
               []() -> platform::GameObject& { return BuildMark(MarkManager::kEndMarkKey); });
  for (std::string_view effect : VFXManager::EncourageVFXs) {
    // The view is copied into a string that the builder keeps, which gives BuildEffect a
    // null-terminated key that lives as long as the builder.
    const std::string key(effect);
    RegisterColoringOnce(assets, key, [key]() -> platform::GameObject& { return BuildEffect(key.c_str()); });
  }
}

}  // namespace tintfold::content
