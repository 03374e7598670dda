#pragma once
// A UI image that cuts a hole out of what it is masked with: it draws only
// where the stencil mask is not set, through its own copy of the rendering
// material with the stencil comparison "not equal".

#include <memory>

#include "platform/rendering/material.h"
#include "platform/ui/image.h"

namespace tintfold {

class CutoutMaskUI : public platform::Cloneable<CutoutMaskUI, platform::Image> {
 public:
  static constexpr int kStencilNotEqual = 6;
  // The shader property id of "_StencilComp".
  static int StencilComp();

  // A new copy of the base rendering material on every call, its
  // "_StencilComp" set to "not equal".
  std::shared_ptr<platform::Material> MaterialForRendering() const override;
};

}  // namespace tintfold
