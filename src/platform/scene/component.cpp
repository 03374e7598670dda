#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Not yet attached (still being built): the flag is all there is.
  GameObject* owner = owner_;
  if (owner && owner->manager_) owner->manager_->RefreshComponent(*owner, *this);
}

}  // namespace platform
