#pragma once
// One decoration slot of the room, for one category: it holds the object of
// the item shown there and swaps it for another item's object.

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class DecorationHolderView : public platform::Cloneable<DecorationHolderView> {
 public:
  DecorationHolderView() = default;
  DecorationHolderView(const DecorationHolderView& other) : Cloneable(other), category(other.category) {}

  // Set in the scene.
  std::string category;

  const std::string& Category() const { return category; }
  const std::string& ItemId() const { return currentItemId_; }
  platform::GameObject* CurrentItem() const { return currentItem_.Get(); }

  // Destroys the object shown, takes `item` under the holder (keeping its
  // local placement) and, for a real item, runs `onUpgrade` and punches its
  // scale.
  void SetCurrentItem(platform::GameObject& item, const std::string& itemId, const std::function<void()>& onUpgrade);

 private:
  platform::ObjectRef<platform::GameObject> currentItem_;
  std::string currentItemId_;
};

}  // namespace pellucor
