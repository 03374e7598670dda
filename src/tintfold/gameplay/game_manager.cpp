/*
 * Puts a level or gallery picture on the board by clearing it, awaiting the asset, instantiating
 * it, recording the instance and firing the started signal. The board is held as weak references,
 * which DisposeLevel empties before the next load. Work that continues after a wait does not rely
 * on the manager being alive: it holds an ObjectRef and resolves it again, or keeps its own
 * pointer to the service it needs. Inject must have run before a load, a page request or a
 * preview, since these use the services unchecked.
 */
#include "tintfold/gameplay/game_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/common/disposable_action.h"
#include "tintfold/common/engine_utils.h"
#include "tintfold/common/strings.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/ui/gallery/gallery_image_view.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"
#include "halvane/signals/level_signals.h"

namespace tintfold {
namespace {

constexpr glm::vec3 kForward{0.0F, 0.0F, 100.0F};

// Scales the preview uniformly so that its width matches the parent's. Both arrive as ObjectRef
// because either can be destroyed during the frame of waiting, for instance when another preview
// replaces this one; the fit is then dropped.
platform::Task<> FitPreviewNextFrame(platform::ObjectRef<GalleryImageView> view,
                                     platform::ObjectRef<platform::Transform> parent) {
  co_await platform::NextFrame();
  GalleryImageView* shown = view.Get();
  platform::Transform* holder = parent.Get();
  if (!shown || !holder) co_return;
  auto* holderRect = dynamic_cast<platform::RectTransform*>(holder);
  platform::RectTransform* viewRect = EngineUtils::UiRect(*shown);
  if (!holderRect || !viewRect) co_return;
  // The 0.1 keeps the divisor above zero for a view of width 0. A parent 300 wide and a view 599.9
  // wide give 300 / 600 = 0.5.
  const float scale = holderRect->GetRect().width / (viewRect->GetRect().width + 0.1F);
  viewRect->SetLocalScale({scale, scale, scale});
}

}  // namespace

// Leaves the volume subscriptions and the pending request empty, so a copy needs its own Inject
// before it can load or follow the volumes.
GameManager::GameManager(const GameManager& other)
    : Cloneable<GameManager>(other),
      DrawingAudioSource(other.DrawingAudioSource),
      BgmAudioSource(other.BgmAudioSource),
      PaintingAudioSource(other.PaintingAudioSource) {}

void GameManager::Construct(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                            std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<MirravelLevelDataController> levelDataController,
                            std::shared_ptr<corbelin::IScreenManager> screenManager,
                            std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
                            std::shared_ptr<corbelin::SoundSetting> soundSetting) {
  Inject(std::move(gameAssets), std::move(signalBus), std::move(levelDataController), std::move(screenManager),
         std::move(levelBlueprint), soundSetting);
}

void GameManager::Inject(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                         std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<MirravelLevelDataController> levelDataController,
                         std::shared_ptr<corbelin::IScreenManager> screenManager,
                         std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
                         const std::shared_ptr<corbelin::SoundSetting>& soundSetting) {
  gameAssets_ = std::move(gameAssets);
  signalBus_ = std::move(signalBus);
  levelDataController_ = std::move(levelDataController);
  screenManager_ = std::move(screenManager);
  levelBlueprint_ = std::move(levelBlueprint);
  // Emptied before subscribing, so a repeated Inject leaves only subscriptions to the latest
  // settings in the list. With no settings the services are still kept, but no volume is followed.
  volumeSubscriptions_.clear();
  if (!soundSetting) return;
  // Subscribing delivers the current values first.
  const platform::ObjectRef<GameManager> self(this);
  // The callback captures a reference that turns null instead of `this`, so a value arriving after
  // the manager is destroyed is ignored.
  volumeSubscriptions_.push_back(soundSetting->MusicValue.Subscribe([self](float value) {
    if (GameManager* manager = self.Get()) manager->ObserverMusicValue(value);
  }));
  volumeSubscriptions_.push_back(soundSetting->SoundValue.Subscribe([self](float value) {
    if (GameManager* manager = self.Get()) manager->ObserverSoundValue(value);
  }));
}

void GameManager::ObserverMusicValue(float value) {
  if (platform::AudioSource* music = BgmAudioSource.Get()) music->SetVolume(value);
}

void GameManager::ObserverSoundValue(float value) {
  if (platform::AudioSource* drawing = DrawingAudioSource.Get()) drawing->SetVolume(value);
  if (platform::AudioSource* painting = PaintingAudioSource.Get()) painting->SetVolume(value);
}

// [SECTION] Loads

int GameManager::LoopedRowKey(int level) const {
  // Row keys run from 1 to count, hence the shift down before the remainder and up after it. With
  // 10 rows, level 10 gives 10, level 11 gives 1 and level 23 gives 3. Levels are expected to
  // start at 1, as level 0 would give key 0.
  const int count = static_cast<int>(levelBlueprint_->Count());
  if (count <= 0) return level;  // the look-up reports the empty table
  return ((level - 1) % count) + 1;
}

platform::Task<> GameManager::StartCurrentLevelAsync() { return StartLevelAsync(levelDataController_->CurrentLevel()); }

platform::Task<> GameManager::StartLevelAsync(int level) { return RunLevelLoad(platform::ObjectRef<GameManager>(this), level); }

platform::Task<> GameManager::StartGalleryAsync(int id) { return RunGalleryLoad(platform::ObjectRef<GameManager>(this), id); }

// Static, so that the coroutine holds no `this`. The manager must be alive up to the await; after
// it, only the pointer resolved anew from `self` may be used.
platform::Task<> GameManager::RunLevelLoad(platform::ObjectRef<GameManager> self, int level) {
  self->signalBus_->Fire(EnterVoidStateSignal{});
  self->DisposeLevel();
  const MirravelLevelDataRecord& record = self->levelBlueprint_->GetDataById(self->LoopedRowKey(level));
  // Copied out of the record because the name is still needed for the error messages after the
  // await.
  const std::string key = record.PrefabName;
  // This copy keeps the asset service alive during the load, even if the manager is destroyed.
  std::shared_ptr<corbelin::IGameAssets> assets = self->gameAssets_;
  platform::GameObject* original = co_await assets->LoadAssetAsync<platform::GameObject>(key, true, "");
  if (!original) throw std::runtime_error("The coloring level '" + key + "' could not be loaded");
  GameManager* manager = self.Get();
  if (!manager) co_return;  // the scene ended meanwhile
  platform::GameObject& instance = platform::Instantiate(*original);
  Level* loaded = instance.GetComponent<Level>();
  if (!loaded) {
    // The instance is already in the scene but not yet recorded in currentLevel_, so DisposeLevel
    // could not remove it later.
    platform::Destroy(instance);
    throw std::runtime_error("The coloring level '" + key + "' has no Level component");
  }
  manager->currentLevel_ = loaded;
  // Adds to the position the prefab brings along: one authored at z 5 ends at z 105.
  instance.GetTransform().SetPosition(instance.GetTransform().Position() + kForward);
  for (const auto& part : loaded->LevelParts) {
    if (LevelPart* alive = part.Get()) alive->ResetPercent();
  }
  // Fired last, so that handlers find CurrentLevel() set and the strokes reset. With 10 rows,
  // level 23 shows row 3 but is announced as 23.
  manager->signalBus_->Fire(halvane::LevelStartedSignal(level));
}

// Takes the same steps as RunLevelLoad, except that the id is used directly, without looping, and
// Init runs before the picture is moved.
platform::Task<> GameManager::RunGalleryLoad(platform::ObjectRef<GameManager> self, int id) {
  self->signalBus_->Fire(EnterVoidStateSignal{});
  self->DisposeLevel();
  const std::string key = Strings::ToGalleryAddress(id);
  std::shared_ptr<corbelin::IGameAssets> assets = self->gameAssets_;
  platform::GameObject* original = co_await assets->LoadAssetAsync<platform::GameObject>(key, true, "");
  if (!original) throw std::runtime_error("The gallery picture '" + key + "' could not be loaded");
  GameManager* manager = self.Get();
  if (!manager) co_return;
  platform::GameObject& instance = platform::Instantiate(*original);
  Gallery* loaded = instance.GetComponent<Gallery>();
  if (!loaded) {
    platform::Destroy(instance);
    throw std::runtime_error("The gallery picture '" + key + "' has no Gallery component");
  }
  manager->currentGallery_ = loaded;
  loaded->Init();
  instance.GetTransform().SetPosition(instance.GetTransform().Position() + kForward);
  manager->signalBus_->Fire(GalleryStartedSignal{id});
}

void GameManager::DisposeLevel() {
  if (Level* level = currentLevel_.Get()) platform::Destroy(level->GetGameObject());
  // Cleared by hand so that CurrentLevel() is null at once, whenever the destruction takes effect.
  // On an empty board the whole method changes nothing.
  currentLevel_ = nullptr;
  if (Gallery* gallery = currentGallery_.Get()) platform::Destroy(gallery->GetGameObject());
  currentGallery_ = nullptr;
}

// [SECTION] Requests to the page

platform::Task<platform::Color> GameManager::WaitForColorAsync(std::vector<platform::Color> colors,
                                                               platform::CancellationToken token) {
  // The last use of a member: everything after the first wait works on locals and parameters, so
  // the manager may end while the page opens.
  std::shared_ptr<corbelin::IScreenManager> screens = screenManager_;
  std::shared_ptr<MirravelPageScreenPresenter> page = co_await screens->GetScreen<MirravelPageScreenPresenter>();
  if (!page) throw std::runtime_error("The coloring page could not be made");
  co_return co_await page->OpenColorPickerAsync(std::move(colors), token);
}

platform::Task<bool> GameManager::AskForCompletePaintingAsync(platform::CancellationToken token) {
  if (askForCompletePaintingTask_) co_return false;
  const platform::ObjectRef<GameManager> self(this);
  platform::Task<bool> request = RunAskForCompletePainting(self, token);
  // The stored task marks a request as pending and makes a second call answer false. One that
  // finished immediately needs no mark.
  if (!request.IsDone()) askForCompletePaintingTask_ = request;
  bool answer = false;
  std::exception_ptr failure;
  try {
    answer = co_await request;
  } catch (...) {
    // The failure is held back so that the pending mark is removed on this way out too; otherwise
    // every later request would answer false.
    failure = std::current_exception();
  }
  if (GameManager* manager = self.Get()) manager->askForCompletePaintingTask_.reset();
  if (failure) std::rethrow_exception(failure);
  co_return answer;
}

platform::Task<bool> GameManager::RunAskForCompletePainting(platform::ObjectRef<GameManager> self,
                                                            platform::CancellationToken token) {
  std::shared_ptr<corbelin::IScreenManager> screens = self->screenManager_;
  std::shared_ptr<MirravelPageScreenPresenter> page = co_await screens->GetScreen<MirravelPageScreenPresenter>();
  if (!page) throw std::runtime_error("The coloring page could not be made");
  co_return co_await page->ShowAskForCompletePaintingAsync(token);
}

// [SECTION] Gallery previews

void GameManager::SpawnGalleryUI(int id, int step, platform::Transform& parent) {
  // Iterates over a copy of the child list, since destroying children may change the original.
  for (platform::Transform* child : std::vector<platform::Transform*>(parent.Children())) {
    platform::Destroy(child->GetGameObject());
  }
  const std::string key = Strings::ToGalleryImageAddress(id);
  platform::AsyncOperationHandle<platform::GameObject> handle = gameAssets_->LoadAssetAsync<platform::GameObject>(key);
  // Blocks until the asset is there, so the preview exists when the method returns; only its scale
  // follows later.
  platform::GameObject* original = handle.WaitForCompletion();
  if (!original) throw std::runtime_error("The gallery preview '" + key + "' could not be loaded");
  platform::GameObject& instance = platform::Instantiate(*original, &parent, false);
  GalleryImageView* view = instance.GetComponent<GalleryImageView>();
  if (!view) throw std::runtime_error("The gallery preview '" + key + "' has no GalleryImageView");
  const std::vector<platform::Image*> images = view->GetAllPaintingRegionsImage();
  if (auto* parentRect = dynamic_cast<platform::RectTransform*>(&parent)) EngineUtils::RebuildLayoutNow(*parentRect);
  instance.GetTransform().SetLocalPosition({0.0F, 0.0F, 0.0F});
  FitPreviewNextFrame(platform::ObjectRef<GalleryImageView>(view), platform::ObjectRef<platform::Transform>(&parent))
      .Forget();
  instance.GetTransform().SetLocalRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  for (std::size_t i = 0; i < images.size(); ++i) {
    platform::Color color = images[i]->GetColor();
    // With step 3 and five regions, indices 0 to 2 become opaque, 3 and 4 transparent. The index
    // is cast to int so that a negative step compares as signed and hides all regions.
    color.a = static_cast<int>(i) < step ? 1.0F : 0.0F;
    images[i]->SetColor(color);
  }
}

// [SECTION] Sounds

std::shared_ptr<platform::IDisposable> GameManager::UseDrawingHaptic() {
  // The action keeps its own reference to the source, so disposing it works without the manager
  // and does nothing once the source is destroyed.
  platform::ObjectRef<platform::AudioSource> source = DrawingAudioSource;
  if (platform::AudioSource* playing = source.Get()) playing->Play();
  return std::make_shared<DisposableAction>([source] {
    if (platform::AudioSource* playing = source.Get()) playing->Stop();
  });
}

std::shared_ptr<platform::IDisposable> GameManager::UsePaintingHaptic() {
  platform::ObjectRef<platform::AudioSource> source = PaintingAudioSource;
  if (platform::AudioSource* playing = source.Get()) playing->Play();
  return std::make_shared<DisposableAction>([source] {
    if (platform::AudioSource* playing = source.Get()) playing->Stop();
  });
}

}  // namespace tintfold
