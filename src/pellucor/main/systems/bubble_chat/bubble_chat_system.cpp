/*
 * Loads one bubble template and spawns pooled copies of it under the overlay at screen points. The
 * loading and showing coroutines are static and take the shared state and the services by value,
 * so a suspended one keeps what it needs alive without touching the system object. A show waits
 * for the load to end, then spawns and places its bubble, and fetches the sprite last. The direct
 * spawn calls do not wait and give null while there is no template.
 */
#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"

#include <utility>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "pellucor/extensions/extension_methods.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

BubbleChatSystem::BubbleChatSystem(std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                                   std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : rootUIOverlayEffect_(std::move(rootUIOverlayEffect)), gameAssets_(std::move(gameAssets)) {
  Init(state_, gameAssets_).Forget();
}

platform::Task<> BubbleChatSystem::Init(std::shared_ptr<State> state,
                                        std::shared_ptr<corbelin::IGameAssets> gameAssets) {
  // The destructor sets the flag however the coroutine ends, a throwing load included. Without it,
  // a failed load would leave the shows that wait for the flag polling forever.
  struct EndLoad {
    State& state;
    ~EndLoad() { state.loadEnded = true; }
  } endLoad{*state};
  platform::GameObject* loaded =
      co_await gameAssets->LoadAssetAsync<platform::GameObject>(std::string(BubbleChatItemId), true, "");
  if (loaded) state->bubbleTemplate = loaded->GetComponent<BubbleChatItem>();
}

void BubbleChatSystem::ShowBubbleChat(glm::vec3 worldPos, std::string imageId) {
  Show(state_, rootUIOverlayEffect_, gameAssets_, worldPos, std::move(imageId)).Forget();
}

platform::Task<> BubbleChatSystem::Show(std::shared_ptr<State> state, std::shared_ptr<RootUIOverlayEffect> overlay,
                                        std::shared_ptr<corbelin::IGameAssets> gameAssets, glm::vec3 worldPos,
                                        std::string imageId) {
  if (!state->loadEnded) {
    auto loadEnded = [state] { return state->loadEnded; };
    co_await platform::WaitUntil(loadEnded);
  }
  BubbleChatItem* bubble = Spawn(*state, overlay.get());
  // The load may have ended without a template, in which case this show ends with no bubble.
  if (!bubble) co_return;
  bubble->GetTransform().SetPosition(ExtensionMethods::ToScreenPosition(worldPos));
  // The sprite load can suspend for many frames and the bubble may be gone by then, so it is
  // looked up again through this reference instead of the raw pointer.
  const platform::ObjectRef<BubbleChatItem> shown(bubble);
  auto load = gameAssets->LoadAssetAsync<platform::Sprite>(imageId, true, "");
  platform::Sprite* sprite = co_await load;
  // The shared pointer points at the sprite but shares ownership of the load operation, so the
  // operation lives for as long as the pointer is held.
  if (BubbleChatItem* item = shown.Get()) item->SetSprite(std::shared_ptr<const platform::Sprite>(load.Operation(), sprite));
}

BubbleChatItem* BubbleChatSystem::Spawn(const State& state, const RootUIOverlayEffect* overlay) {
  BubbleChatItem* bubbleTemplate = state.bubbleTemplate.Get();
  if (!bubbleTemplate) return nullptr;
  BubbleChatItem* bubble = corbelin::ObjectPoolExtensions::Spawn(bubbleTemplate);
  if (bubble && overlay) bubble->GetTransform().SetParent(overlay->ShowDialog(), false);
  return bubble;
}

BubbleChatItem* BubbleChatSystem::SpawnItem() {
  if (!state_->bubbleTemplate) return nullptr;
  return Spawn(*state_, rootUIOverlayEffect_.get());
}

BubbleChatItem* BubbleChatSystem::SpawnItem(glm::vec3 worldPos) {
  BubbleChatItem* bubble = SpawnItem();
  if (bubble) bubble->GetTransform().SetPosition(ExtensionMethods::ToScreenPosition(worldPos));
  return bubble;
}

void BubbleChatSystem::HideAllBubble() {
  // Bubbles are spawned only from the template, so before it has arrived there is nothing to
  // recycle.
  if (BubbleChatItem* bubbleTemplate = state_->bubbleTemplate.Get()) {
    corbelin::ObjectPoolExtensions::RecycleAll(bubbleTemplate);
  }
}

}  // namespace pellucor
