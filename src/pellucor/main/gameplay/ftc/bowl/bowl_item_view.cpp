#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"

namespace pellucor {

void BowlItemView::Awake() {
  if (platform::GameObject* effect = vfxEat.Get()) effect->SetActive(false);
}

void BowlItemView::OnTriggerStay(platform::Collider& /*other*/) {
  if (TriggerStay) TriggerStay();
}

}  // namespace pellucor
