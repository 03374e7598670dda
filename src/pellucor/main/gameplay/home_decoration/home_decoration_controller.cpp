/*
 * Turns a signal naming a category and an item into a swapped object in the room. Init indexes the
 * slots by category; ShowItem looks one up, loads the item's asset and hands a fresh instance to
 * the slot, which calls back into OnUpgrade for the effect and sound. Since loading waits,
 * ShowItem checks afterwards that the controller and the slot still exist.
 */
#include "pellucor/main/gameplay/home_decoration/home_decoration_controller.h"

#include <stdexcept>
#include <utility>

#include "corbelin/audio/audio_service.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/scene/game_object.h"

namespace pellucor {

HomeDecorationController::HomeDecorationController(std::shared_ptr<HomeDecorationView> view,
                                                   std::shared_ptr<platform::SignalSink> signalBus,
                                                   std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                                   std::shared_ptr<SpawnVfxSystem> spawnVfxSystem)
    : view_(std::move(view)),
      signalBus_(std::move(signalBus)),
      gameAssets_(std::move(gameAssets)),
      spawnVfxSystem_(std::move(spawnVfxSystem)) {
  Init();
}

void HomeDecorationController::Init() {
  showItem_ = signalBus_->Subscribe<ShowDecorationItemSignal>(
      [this](const ShowDecorationItemSignal& signal) { ShowItem(signal).Forget(); });
  for (const platform::ObjectRef<DecorationHolderView>& holder : view_->decorationHolderViews) {
    // Empty references in the scene's list are skipped, so they claim no category.
    if (!holder.Get()) continue;
    if (!categoryToTransform_.emplace(holder->Category(), holder).second) {
      throw std::invalid_argument("The room has two decoration slots for the category " + holder->Category());
    }
  }
}

DecorationHolderView* HomeDecorationController::HolderOf(const std::string& category) const {
  auto it = categoryToTransform_.find(category);
  return it == categoryToTransform_.end() ? nullptr : it->second.Get();
}

platform::Task<> HomeDecorationController::ShowItem(ShowDecorationItemSignal signal) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  // Copied out of the member so that the service outlives the wait even if the controller does
  // not.
  const std::shared_ptr<corbelin::IGameAssets> assets = gameAssets_;
  auto it = categoryToTransform_.find(signal.ItemCategory);
  if (it == categoryToTransform_.end()) {
    throw std::out_of_range("The room has no decoration slot for the category " + signal.ItemCategory);
  }
  const platform::ObjectRef<DecorationHolderView> holder = it->second;
  if (!holder.Get() || holder->ItemId() == signal.ItemId) co_return;
  const platform::AsyncOperationHandle<platform::GameObject> load =
      assets->LoadAssetAsync<platform::GameObject>(signal.ItemId, true, "");
  platform::GameObject* original = co_await load;
  // Nothing may touch this between the wait and the check, as the controller can be gone when the
  // load resumes.
  platform::ThrowIfEnded(alive, "HomeDecorationController");
  DecorationHolderView* slot = holder.Get();
  if (!original || !slot) co_return;
  platform::GameObject& instance = platform::Instantiate(*original);
  // By the time the slot runs this it already carries the new id, which OnUpgrade tests.
  slot->SetCurrentItem(instance, signal.ItemId, [this, holder] {
    if (const DecorationHolderView* at = holder.Get()) OnUpgrade(*at);
  });
}

void HomeDecorationController::OnUpgrade(const DecorationHolderView& holder) {
  if (holder.ItemId().empty()) return;
  spawnVfxSystem_->SpawnVfx(std::string(VfxId::Upgrade), view_->vfxHolder);
  // Without an audio service the effect still plays, only silently.
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
    audio->PlaySound(std::string(SoundId::UpgradeSfx), false, 1.0F, 1.0F);
  }
}

}  // namespace pellucor
