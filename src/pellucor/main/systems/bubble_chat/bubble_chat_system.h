#pragma once
// Small speech bubbles with a picture above scene objects, drawn on the
// overlay's dialog rect so that they stay above the screens. Bubbles are
// pooled copies of the template "BubbleChatItem", loaded once when the
// system is made; a bubble asked for before the template has arrived is
// shown once it has (none when it cannot load). A bubble stays until
// HideAllBubble. Main scene; frame loop only.

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "pellucor/main/systems/bubble_chat/bubble_chat_item.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class BubbleChatSystem {
 public:
  using Inject = platform::Inject<RootUIOverlayEffect, corbelin::IGameAssets>;

  static constexpr std::string_view BubbleChatItemId = "BubbleChatItem";

  // Starts loading the template.
  BubbleChatSystem(std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                   std::shared_ptr<corbelin::IGameAssets> gameAssets);

  // A bubble at the screen point of `worldPos` showing the sprite `imageId`
  // (its previous picture until that has loaded); returns at once. A sprite
  // that cannot load fails that show; the bubble stays.
  void ShowBubbleChat(glm::vec3 worldPos, std::string imageId);
  // Every shown bubble back to the pool.
  void HideAllBubble();
  // One bubble from the pool under the overlay's ShowDialog (the second form
  // at the screen point of `worldPos`); null before the template is in.
  BubbleChatItem* SpawnItem();
  BubbleChatItem* SpawnItem(glm::vec3 worldPos);

  // The template's bubble; null until its load has finished.
  BubbleChatItem* Template() const { return state_->bubbleTemplate.Get(); }

 private:
  struct State {
    platform::ObjectRef<BubbleChatItem> bubbleTemplate;
    bool loadEnded = false;
  };
  static platform::Task<> Init(std::shared_ptr<State> state, std::shared_ptr<corbelin::IGameAssets> gameAssets);
  static platform::Task<> Show(std::shared_ptr<State> state, std::shared_ptr<RootUIOverlayEffect> overlay,
                               std::shared_ptr<corbelin::IGameAssets> gameAssets, glm::vec3 worldPos,
                               std::string imageId);
  static BubbleChatItem* Spawn(const State& state, const RootUIOverlayEffect* overlay);

  std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pellucor
