/*
 * Gives a copied bubble its own picture: the copy constructor remembers the object it was copied
 * from, and waking uses that to turn the copied image reference towards the matching image in the
 * copy.
 */
#include "pellucor/main/systems/bubble_chat/bubble_chat_item.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

BubbleChatItem::BubbleChatItem(const BubbleChatItem& other)
    : Cloneable(other), image(other.image), copiedFrom_(&other.GetGameObject()) {}

void BubbleChatItem::Awake() { image = corbelin::ReaimFromSource(image, copiedFrom_.Get(), GetGameObject()); }

void BubbleChatItem::SetSprite(std::shared_ptr<const platform::Sprite> sprite) {
  if (platform::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
}

}  // namespace pellucor
