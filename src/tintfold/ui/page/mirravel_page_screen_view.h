#pragma once
// The coloring page, the one permanent screen of the coloring scene: level
// title and description, tap to start, settings, brush shop, gallery, undo,
// a creative button (hidden), the colour picker's three buttons and the
// complete button. The view lies in the scene under the screen root, named
// "MirravelPageScreenView". References set on its template are re-aimed at
// the copy when it wakes.

#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "tintfold/ui/components/button_color.h"

namespace tintfold {

class MirravelPageScreenView : public platform::Cloneable<MirravelPageScreenView, corbelin::BaseView> {
 public:
  MirravelPageScreenView() = default;
  MirravelPageScreenView(const MirravelPageScreenView&) = default;

  platform::ObjectRef<platform::Text> txtLevel;
  platform::ObjectRef<platform::Text> txtDescriptionLevel;
  platform::ObjectRef<platform::Image> imgDescriptionLevel;
  platform::ObjectRef<platform::HorizontalLayoutGroup> requirementLayoutGroup;
  platform::ObjectRef<platform::Button> btnTapToStart;
  platform::ObjectRef<platform::Button> btnSetting;
  platform::ObjectRef<platform::Button> btnShop;
  platform::ObjectRef<platform::Button> btnGallery;
  platform::ObjectRef<platform::Button> btnReplay;  // undo
  platform::ObjectRef<platform::Button> btnBack;    // no code is attached to it
  platform::ObjectRef<platform::Button> btnComplete;
  platform::ObjectRef<platform::Button> btnCreative;
  platform::ObjectRef<ButtonColor> btnColor1;
  platform::ObjectRef<ButtonColor> btnColor2;
  platform::ObjectRef<ButtonColor> btnColor3;
  // Shown and hidden by the creative popup.
  std::vector<platform::ObjectRef<platform::GameObject>> creativeUIs;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace tintfold
