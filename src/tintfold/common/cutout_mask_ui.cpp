/*
 * Gives the image a render material whose stencil test is changed.
 */
#include "tintfold/common/cutout_mask_ui.h"

namespace tintfold {

int CutoutMaskUI::StencilComp() {
  static const int id = platform::Shader::PropertyToID("_StencilComp");
  return id;
}

std::shared_ptr<platform::Material> CutoutMaskUI::MaterialForRendering() const {
  // Changing a copy leaves the base image's material with its own comparison.
  auto material = std::make_shared<platform::Material>(*Image::MaterialForRendering());
  material->SetInt(StencilComp(), kStencilNotEqual);
  return material;
}

}  // namespace tintfold
