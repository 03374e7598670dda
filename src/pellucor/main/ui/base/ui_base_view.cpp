#include "pellucor/main/ui/base/ui_base_view.h"

namespace pellucor {

void UIBaseView::BlockRaycast(bool isBlock) {
  if (platform::CanvasGroup* root = ViewRoot()) root->SetBlocksRaycasts(isBlock);
}

}  // namespace pellucor
