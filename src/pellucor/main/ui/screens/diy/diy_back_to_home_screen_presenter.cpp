/*
 * Re-aims a copied screen's back button on waking and fires the end of the DIY mode.
 */
#include "pellucor/main/ui/screens/diy/diy_back_to_home_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/gameplay/diy/states/end_state.h"

namespace pellucor {

void DIYBackToHomeScreenView::AwakeEngineEvent() {
  PellucorBaseScreenView::AwakeEngineEvent();
  backBtn = corbelin::ReaimAtCopy(backBtn, GetGameObject());
}

namespace detail {
// Must stay here: typeid needs the complete EndState, which the header only declares.
void FireDIYEnd(platform::SignalBus& bus) { bus.Fire(ChangeDIYStateSignal{typeid(EndState)}); }
}  // namespace detail

}  // namespace pellucor
