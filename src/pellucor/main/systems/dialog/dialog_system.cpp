/*
 * Turns a dialog signal into a coroutine that spawns a bubble, places it on the overlay, fills in
 * the line's name, awaits the typing and recycles the bubble. Each line runs in its own coroutine
 * with its own bubble, so lines do not wait for one another. What they share is the alive flag,
 * which the destructor clears and the coroutine checks after its waits before it uses the system
 * again.
 */
#include "pellucor/main/systems/dialog/dialog_system.h"

#include "corbelin/object_pool/object_pool_extensions.h"
#include "pellucor/main/systems/dialog/dialog_animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace pellucor {

namespace {

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
  // The search goes on behind the inserted value, so a value holding the placeholder is not
  // expanded again: "{}" replaced by "a{}" gives "a{}" and stops. The placeholder must not be
  // empty, as that would match without end.
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

DialogSystem::DialogSystem(std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager,
                           std::shared_ptr<corbelin::IGameAssets> gameAssets,
                           std::shared_ptr<platform::SignalSink> signalBus,
                           std::shared_ptr<UserLocalDataController> userLocalDataController,
                           std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect)
    : objectPoolManager_(std::move(objectPoolManager)),
      gameAssets_(std::move(gameAssets)),
      signalBus_(std::move(signalBus)),
      userLocalDataController_(std::move(userLocalDataController)),
      rootUIOverlayEffect_(std::move(rootUIOverlayEffect)) {}

DialogSystem::~DialogSystem() { *alive_ = false; }

void DialogSystem::Initialize() {
  showDialog_ = signalBus_->Subscribe<ShowDialogSignal>([this](const ShowDialogSignal& signal) { ShowDialog(signal); });
  gameAssets_->PreloadAsync<platform::GameObject>(TargetScene, DialogPrefabId);
}

void DialogSystem::ShowDialog(const ShowDialogSignal& signal) { ShowDialogAsync(signal.DialogData).Forget(); }

std::string DialogSystem::LineText(const DialogData& dialogData) const {
  if (dialogData.showMainCharacterName) {
    const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
    // Without a current cat the placeholder just vanishes: "Hi {}!" becomes "Hi !".
    return ReplaceAll(dialogData.message, "{}", cat ? cat->Id : std::string());
  }
  if (dialogData.showCharacterName) return ReplaceAll(dialogData.message, "{}", dialogData.characterId);
  return dialogData.message;
}

// The line is taken by value because the signal it came from need not outlive the first wait.
platform::Task<> DialogSystem::ShowDialogAsync(DialogData dialogData) {
  // The coroutine holds its own share of the flag; reading it through the member after a wait
  // would touch a system that may be destroyed.
  const std::shared_ptr<bool> alive = alive_;
  const platform::ObjectRef<platform::GameObject> bubble = co_await objectPoolManager_->Spawn(DialogPrefabId);
  if (!*alive || !bubble) co_return;
  platform::Transform& placed = bubble->GetTransform();
  placed.SetParent(rootUIOverlayEffect_->ShowDialog(), false);
  const platform::Camera* camera = platform::Camera::Main();
  if (const platform::Transform* holder = dialogData.dialogHolder.Get(); holder && camera) {
    const glm::vec3 screen = camera->WorldToScreenPoint(holder->Position());
    // The depth of the screen point is dropped, leaving the bubble at zero. Without a holder or a
    // main camera no position is set.
    placed.SetPosition(glm::vec3(screen.x, screen.y, 0.0F));
  }
  // This is the identity rotation (glm takes w first), so a reused bubble keeps no earlier turn.
  placed.SetRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  const std::string text = LineText(dialogData);
  const DialogView* view = bubble->GetComponent<DialogView>();
  // Without an animator nothing is awaited, and the bubble goes back to the pool at once.
  if (DialogAnimator* animator = view ? view->DialogAnimator() : nullptr) {
    co_await animator->ShowDialog(text, dialogData.pausePerLetter, DisableTime);
  }
  if (!*alive || !bubble) co_return;
  corbelin::ObjectPoolExtensions::Recycle(bubble);
}

}  // namespace pellucor
