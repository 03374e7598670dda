#pragma once
// The hub's piggy-bank widget: a filled picture of the bank and an animation
// that plays while the bank is full. The home screen hands it the piggy-bank
// service and the screen provider when its view is ready, binds it at each
// of its binds and disposes it with itself.

#include <memory>

#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "platform/ui/image.h"

namespace pellucor {

class PiggyBankView : public platform::Cloneable<PiggyBankView> {
 public:
  PiggyBankView() = default;
  PiggyBankView(const PiggyBankView& other)
      : Cloneable(other), maskFill(other.maskFill), animator(other.animator), copiedFrom_(&other.GetGameObject()) {}

  // Set on the widget's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Image> maskFill;
  platform::ObjectRef<platform::Animator> animator;

  void OnViewReady(std::shared_ptr<PiggyBankSystem> piggyBankSystem, std::shared_ptr<ScreenProvider> screenProvider);
  // Restarts the full animation when the bank is full, listens to the bank,
  // syncs it and shows its fill.
  platform::Task<> BindData();
  // Stops listening and stops the animation.
  void Dispose();

  void OnUpdateProgression();
  void OnCompletedProgression();
  void UpdateProgressionAsync();
  void PlayAnimation();
  void DisableAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override { Dispose(); }

 private:
  std::shared_ptr<PiggyBankSystem> piggyBankSystem_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
