#pragma once
// One speech bubble with a picture (a pooled copy of "BubbleChatItem").

#include <memory>

#include "platform/assets/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace pellucor {

class BubbleChatItem : public platform::Cloneable<BubbleChatItem, platform::Behaviour> {
 public:
  BubbleChatItem() = default;
  BubbleChatItem(const BubbleChatItem& other);

  // Set in the editor.
  platform::ObjectRef<platform::Image> image;

  void SetSprite(std::shared_ptr<const platform::Sprite> sprite);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
