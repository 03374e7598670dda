#pragma once
// The cat's portrait in the life-stat header; CatPortraitPresenter fills it.

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace pellucor {

class CatPortraitView : public platform::Cloneable<CatPortraitView, platform::Behaviour> {
 public:
  CatPortraitView() = default;
  CatPortraitView(const CatPortraitView& other);

  // Set in the editor.
  platform::ObjectRef<platform::Image> avatarImage;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
