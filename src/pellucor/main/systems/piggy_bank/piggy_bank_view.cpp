/*
 * Shows the bank's fill as an image amount and runs the animator while the bank is full. After
 * OnViewReady() has handed over the bank, BindData() registers two callbacks under the view's own
 * address, so binding again replaces them instead of adding more. From then on the bank's updates
 * refresh the picture, until Dispose() removes both.
 */
#include "pellucor/main/systems/piggy_bank/piggy_bank_view.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void PiggyBankView::Awake() {
  // A copy of the hub's view points at its own parts, not the template's.
  maskFill = corbelin::ReaimFromSource(maskFill, copiedFrom_.Get(), GetGameObject());
  animator = corbelin::ReaimFromSource(animator, copiedFrom_.Get(), GetGameObject());
}

void PiggyBankView::OnViewReady(std::shared_ptr<PiggyBankSystem> piggyBankSystem,
                                std::shared_ptr<ScreenProvider> screenProvider) {
  piggyBankSystem_ = std::move(piggyBankSystem);
  screenProvider_ = std::move(screenProvider);
}

platform::Task<> PiggyBankView::BindData() {
  const std::shared_ptr<PiggyBankSystem> bank = piggyBankSystem_;
  if (!bank) co_return;
  const std::shared_ptr<const bool> alive = alive_.Token();
  // The bank reports becoming full once between resets, so a view bound later has to start the
  // animation itself.
  if (bank->ProgressionPercentCollect() == 100) {
    DisableAnimation();
    PlayAnimation();
  }
  bank->AddUpdateProgressionCallback(this, [this] { OnUpdateProgression(); });
  bank->AddCompletedProgressionCallback(this, [this] { OnCompletedProgression(); });
  // The local shared pointer keeps the bank alive during this wait; the view may be gone
  // afterwards, hence the check before the picture is touched.
  co_await bank->SyncTimeData();
  platform::ThrowIfEnded(alive, "PiggyBankView");
  UpdateProgressionAsync();
}

void PiggyBankView::UpdateProgressionAsync() {
  if (!piggyBankSystem_) return;
  if (platform::Image* fill = maskFill.Get()) fill->SetFillAmount(piggyBankSystem_->ProgressionCollectValue());
}

void PiggyBankView::OnUpdateProgression() {
  // Only stops the animation, as after a claim; starting it is left to the completed callback.
  if (piggyBankSystem_ && piggyBankSystem_->ProgressionPercentCollect() != 100) DisableAnimation();
  UpdateProgressionAsync();
}

void PiggyBankView::OnCompletedProgression() { PlayAnimation(); }

void PiggyBankView::PlayAnimation() {
  if (platform::Animator* anim = animator.Get()) anim->SetEnabled(true);
}

void PiggyBankView::DisableAnimation() {
  if (platform::Animator* anim = animator.Get()) anim->SetEnabled(false);
}

// May run again from OnDestroy(), since removing an absent owner does nothing.
void PiggyBankView::Dispose() {
  if (piggyBankSystem_) {
    piggyBankSystem_->RemoveUpdateProgressionCallback(this);
    piggyBankSystem_->RemoveCompletedProgressionCallback(this);
  }
  DisableAnimation();
}

}  // namespace pellucor
