/*
 * Plays the eating scene and moves on to TotalState when the bowl has drained. The pieces are
 * cleared alongside the drain, not before it, and without a liquid controller the change follows
 * at once.
 */
#include "pellucor/main/gameplay/diy/states/cat_eat_state.h"

#include <string>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/diy/states/total_state.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

platform::Task<> CatEatState::OnEnter() {
  // Holding the state here keeps its members valid until the task ends, even if the machine lets
  // go of it.
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const std::shared_ptr<platform::SignalBus> bus = signalBus_;
  const platform::ObjectRef<DIYView> view(diyView_.get());
  if (CatView* cat = CatView::Instance()) cat->PlayEat();
  audioService_->PlaySound(std::string(SoundId::ChewFood), true, 1.0F, 1.0F);
  pourController_->ClearIngredientWithTime(ClearIngredientDuration).Forget();
  LiquidController* liquid = view ? view->GetLiquidController() : nullptr;
  if (liquid) {
    // The tween may outlast the bowl, so each step looks the controller up again.
    const platform::ObjectRef<LiquidController> bowl(liquid);
    const platform::Tween drain = platform::TweenValue(liquid->FillAmount(), 0.0F, AnimDuration, [bowl](float value) {
      if (LiquidController* alive = bowl.Get()) alive->SetFillAmount(value);
    });
    co_await drain.AwaitEnd();
  }
  if (CatView* cat = CatView::Instance()) cat->PlayIdle();
  bus->Fire(ChangeDIYStateSignal{typeid(TotalState)});
}

}  // namespace pellucor
