#pragma once
// Puts a highlighter on each of a set of sprites and takes them all away
// again. Highlighters are pooled copies of the template "Highlighter",
// loaded (auto-unloaded with the scene) on first use.
//
// Container: one instance per coloring scene, made eagerly.

#include <memory>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/di/inject.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace tintfold {

class HighlightController {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets>;
  explicit HighlightController(std::shared_ptr<corbelin::IGameAssets> gameAssets);

  // Removes every highlight, then highlights each renderer in order
  // (renderers destroyed meanwhile are skipped). Fails with the template's
  // load failure.
  platform::Task<> EnableHighlightAsync(std::vector<platform::ObjectRef<platform::SpriteRenderer>> renderers);
  // Removes every highlight.
  platform::Task<> DisableHighlightAsync();

 private:
  platform::Task<> LoadTemplateAsync();

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  platform::ObjectRef<platform::GameObject> highlightTemplate_;
  // The template loads on the frame loop, which outlives the coloring scene.
  platform::AliveFlag alive_;
};

}  // namespace tintfold
