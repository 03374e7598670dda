/*
 * Keeps the stack of active screens, whose back is the top, and turns screen signals into changes
 * of that stack. GetScreenCore hands out the cached presenter of a class or joins a creation in
 * progress. The show and close signals lead to OnShowScreen and OnCloseScreen, which update the
 * stack, the current active screen, the view's parent and the input gates together. A scene switch
 * empties this state through CleanUpAllScreen and raises sceneGeneration_, which tells creations
 * still running that they are out of date. Init must come first, as it supplies the services and
 * subscribes the handlers.
 */
#include "corbelin/screenflow/screen_manager/screen_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "corbelin/screenflow/common_screen/notification_popup_presenter.h"
#include "corbelin/screenflow/screen_manager/screen_input_gate.h"
#include "corbelin/utilities/container/container_utils.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/when_all.h"
#include "platform/ui/event_system.h"

namespace corbelin {

namespace detail {
void ReportMissingScreen(const ScreenType& type) {
  platform::LogConsole::Instance().Error("The " + type.name + " screen does not exist");
}
}  // namespace detail

// The signal handlers capture this, so they have to be unsubscribed before the object goes.
ScreenManager::~ScreenManager() { Dispose(); }

void ScreenManager::Init(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<ILogService> logService,
                         std::shared_ptr<IGameAssets> gameAssets) {
  // Drops the subscriptions of an earlier Init, so that a second call does not leave signals
  // handled twice.
  Dispose();
  signalBus_ = std::move(signalBus);
  logService_ = std::move(logService);
  gameAssets_ = std::move(gameAssets);
  activeScreens_.clear();
  gatedScreens_.clear();
  typeToLoadedScreenPresenter_.clear();
  typeToPendingScreen_.clear();
  platform::SignalSink& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<StartLoadingNewSceneSignal>([this] { CleanUpAllScreen(); }));
  subscriptions_.push_back(
      bus.Subscribe<ScreenShowSignal>([this](const ScreenShowSignal& signal) { OnShowScreen(signal); }));
  subscriptions_.push_back(
      bus.Subscribe<ScreenCloseSignal>([this](const ScreenCloseSignal& signal) { OnCloseScreen(signal); }));
  subscriptions_.push_back(bus.Subscribe<ManualInitScreenSignal>(
      [this](const ManualInitScreenSignal& signal) { OnManualInitScreen(signal); }));
  subscriptions_.push_back(bus.Subscribe<ScreenSelfDestroyedSignal>(
      [this](const ScreenSelfDestroyedSignal& signal) { OnDestroyScreen(signal); }));
  subscriptions_.push_back(bus.Subscribe<PopupBlurBgShowedSignal>([this] { OnPopupBlurBgShowed(); }));
}

void ScreenManager::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Unsubscribe();
  subscriptions_.clear();
}

// [SECTION] Getting and creating presenters

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::GetScreenCore(ScreenType type) {
  auto cached = typeToLoadedScreenPresenter_.find(type.type);
  if (cached != typeToLoadedScreenPresenter_.end()) co_return cached->second;

  platform::Task<std::shared_ptr<IScreenPresenter>> creation;
  auto pending = typeToPendingScreen_.find(type.type);
  if (pending != typeToPendingScreen_.end()) {
    creation = pending->second.creation;
  } else {
    creation = CreateScreen(type);
    // Only an unfinished creation is recorded. One that ended during the call has either filled
    // the cache or failed, and there is nothing left to join.
    if (!creation.IsDone()) typeToPendingScreen_.emplace(type.type, PendingScreen{creation});
  }

  // The component can be destroyed while the creation is awaited, so members are touched
  // afterwards only if this reference still holds.
  const platform::ObjectRef<ScreenManager> self(this);
  std::shared_ptr<IScreenPresenter> presenter;
  std::exception_ptr failure;
  // The failure is stored instead of leaving at once, so that the entry is dropped on success and
  // failure alike before the error is thrown on.
  try {
    presenter = co_await creation;
  } catch (...) {
    failure = std::current_exception();
  }
  // The first request back drops the entry, a failed one too, so that a
  // later request tries again instead of joining a failed creation.
  if (self) {
    auto entry = typeToPendingScreen_.find(type.type);
    // Comparing the shared states protects a newer entry: a scene switch may have cleared the map
    // and a later request may have put its own creation under the same type.
    if (entry != typeToPendingScreen_.end() &&
        entry->second.creation.SharedState() == creation.SharedState()) {
      typeToPendingScreen_.erase(entry);
    }
  }
  if (failure) std::rethrow_exception(failure);
  co_return presenter;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::CreateScreen(ScreenType type) {
  const platform::ObjectRef<ScreenManager> self(this);
  // Compared again after the load. A creation started at generation 3 that resumes after
  // CleanUpAllScreen has raised it to 4 is cancelled, and its presenter never enters the cache of
  // the next scene.
  const std::uint64_t generation = sceneGeneration_;
  if (!type.screenInfo) {
    throw std::logic_error("The presenter " + type.name + " declares no screen info to find its view");
  }
  std::shared_ptr<IScreenPresenter> presenter = type.create(ContainerUtils::GetCurrentContainer());
  const std::string key(type.screenInfo->ScreenAssetPath);
  platform::AsyncOperationHandle<platform::GameObject> handle =
      gameAssets_->LoadAssetAsync<platform::GameObject>(key, true, "");
  platform::GameObject* original = co_await handle;
  // A scene switch started meanwhile: this presenter belongs to the scene
  // being left.
  if (!self || generation != sceneGeneration_) throw platform::OperationCanceledError();

  platform::GameObject& instance = platform::Instantiate(*original, RootFor(*presenter), false);
  auto* view = instance.GetComponent<IScreenView>();
  if (!view) {
    platform::Destroy(instance);
    throw std::logic_error("The view asset " + key + " of " + type.name + " has no screen view");
  }
  // The presenter enters the cache only after SetView has succeeded. On failure the new object is
  // destroyed, so no orphaned view stays in the scene and a later request can try again.
  try {
    presenter->SetView(view);
  } catch (...) {
    platform::Destroy(instance);
    throw;
  }
  typeToLoadedScreenPresenter_[type.type] = presenter;
  co_return presenter;
}

bool ScreenManager::CheckScreenIsPopup(const IScreenPresenter& presenter) {
  return dynamic_cast<const IPopupPresenter*>(&presenter) != nullptr;
}

bool ScreenManager::CheckPopupIsOverlay(const IScreenPresenter& presenter) {
  if (!CheckScreenIsPopup(presenter)) return false;
  // typeid on the reference gives the concrete class. A popup class that Find does not know counts
  // as non-overlay and goes under the normal root.
  const ScreenType* type = ScreenType::Find(std::type_index(typeid(presenter)));
  return type && type->IsOverlay();
}

platform::Transform* ScreenManager::RootFor(const IScreenPresenter& presenter) const {
  return CheckPopupIsOverlay(presenter) ? CurrentOverlayRoot() : CurrentRootScreen();
}

// [SECTION] The stack

void ScreenManager::RemoveFromStack(const std::shared_ptr<IScreenPresenter>& presenter) {
  std::erase(activeScreens_, presenter);
}

bool ScreenManager::IsPopupOpen() const {
  return std::any_of(activeScreens_.begin(), activeScreens_.end(),
                     [](const std::shared_ptr<IScreenPresenter>& screen) { return CheckScreenIsPopup(*screen); });
}

// Brings the gates in line with the stack, so it has to run after each stack change. Screens that
// have left the stack stay in gatedScreens_ to be kept shut. With {A, B}, B takes touches and A
// does not; once B closes, A's gate opens and B's shuts.
void ScreenManager::UpdateInputGates() {
  // With an empty stack top is null and matches no screen, so all gates shut.
  const IScreenPresenter* top = activeScreens_.empty() ? nullptr : activeScreens_.back().get();
  for (const auto& screen : activeScreens_) {
    const bool known = std::any_of(gatedScreens_.begin(), gatedScreens_.end(),
                                   [&](const std::weak_ptr<IScreenPresenter>& gated) { return gated.lock() == screen; });
    if (!known) gatedScreens_.push_back(screen);
  }
  // The predicate does the work as well as the filtering: it adds a missing gate, sets it, and
  // returns true just for an entry whose presenter or view is gone.
  std::erase_if(gatedScreens_, [top](const std::weak_ptr<IScreenPresenter>& gated) {
    const std::shared_ptr<IScreenPresenter> screen = gated.lock();
    platform::Transform* view = screen ? screen->CurrentTransform() : nullptr;
    if (!view) return true;
    platform::GameObject& object = view->GetGameObject();
    auto* gate = object.GetComponent<ScreenInputGate>();
    if (!gate) gate = &object.AddComponent<ScreenInputGate>();
    gate->SetBlocksRaycasts(screen.get() == top);
    return false;
  });
}

void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
  const std::shared_ptr<IScreenPresenter> shown = signal.ScreenPresenter;
  if (!shown) return;
  // Must be read before SetValue replaces it.
  previousActiveScreen_ = currentActiveScreen_.Value();
  currentActiveScreen_.SetValue(shown);
  shown->SetViewParent(RootFor(*shown));
  // Removing before pushing keeps a presenter in the stack at most once. Showing A in {A, B, C}
  // gives {B, C, A}.
  RemoveFromStack(shown);
  activeScreens_.push_back(shown);
  UpdateInputGates();

  // This copy keeps the presenter alive for the calls below, even after the member is cleared.
  const std::shared_ptr<IScreenPresenter> previous = previousActiveScreen_;
  if (!previous || previous == shown) return;
  if (shown->IsClosePrevious()) {
    // Forgotten before it closes, so that OnPopupBlurBgShowed does not hide a screen that is
    // already closing.
    previousActiveScreen_ = nullptr;
    previous->CloseViewAsync().Forget();
    return;
  }
  previous->OnOverlap();
  // Under a popup the previous screen stays visible until OnPopupBlurBgShowed hides it; a full
  // screen hides it right away.
  if (!CheckScreenIsPopup(*shown)) previous->HideView();
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
  const std::shared_ptr<IScreenPresenter> closed = signal.ScreenPresenter;
  if (!closed) return;
  if (!activeScreens_.empty() && activeScreens_.back() == closed) {
    // Cleared before the next top is shown, so that OnShowScreen finds no previous screen and does
    // not overlap, hide or close the one that is closing.
    currentActiveScreen_.SetValue(nullptr);
    activeScreens_.pop_back();
    if (!activeScreens_.empty()) {
      const std::shared_ptr<IScreenPresenter> top = activeScreens_.back();
      // A top that was hidden has to be opened again. One still Opened, such as a screen under a
      // popup, skips the opening and is just made current through the show step.
      if (top->ScreenStatus() != ScreenStatus::Opened) {
        top->OpenViewAsync().Forget();
      } else {
        OnShowScreen(ScreenShowSignal{top});
      }
    }
  } else {
    // Closing a screen further down leaves the top and the current active screen as they are.
    RemoveFromStack(closed);
  }
  closed->SetViewParent(CurrentHiddenRoot());
  UpdateInputGates();
}

// Adopts a presenter whose view already stands in the scene: registers it under its concrete
// class, then finds the view by following the asset path down from the current root screen.
void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
  const std::shared_ptr<IScreenPresenter> presenter = signal.ScreenPresenter;
  if (!presenter) return;
  const std::type_index key(typeid(*presenter));
  // The first presenter of a class wins; a repeated signal is ignored, its data binding included.
  if (typeToLoadedScreenPresenter_.contains(key)) return;
  typeToLoadedScreenPresenter_[key] = presenter;

  const ScreenType* type = signal.PresenterType ? signal.PresenterType : ScreenType::Find(key);
  const ScreenInfoAttribute* info = type ? type->screenInfo : nullptr;
  const std::string path = info ? std::string(info->ScreenAssetPath) : std::string();
  platform::Transform* root = CurrentRootScreen();
  platform::Transform* found = root;
  std::size_t start = 0;
  // Each pass matches one path segment against the children's names. For "Menu/Shop" the slash is
  // at 4, so the first name is "Menu" and start becomes 5; the second is "Shop", no slash follows
  // and the loop ends. A name without a match sets found to null, which also ends it.
  while (found && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    platform::Transform* next = nullptr;
    for (platform::Transform* child : found->Children()) {
      if (child->GetGameObject().Name() == name) {
        next = child;
        break;
      }
    }
    found = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // An empty path, as a type without screen info gives, is refused whatever the loop found.
  if (!found || path.empty()) {
    logService_->Error("The " + path + " object may be not instantiated in the RootUICanvas!!!");
    return;
  }
  auto* view = found->GetGameObject().GetComponent<IScreenView>();
  if (!view) {
    logService_->Error("The " + path + " object has no screen view");
    return;
  }
  try {
    presenter->SetView(view);
  } catch (...) {
    logService_->Exception(std::current_exception());
    return;
  }
  if (signal.IncludingBindData) presenter->BindData().Forget();
}

void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
  const std::shared_ptr<IScreenPresenter> destroyed = signal.ScreenPresenter;
  if (!destroyed) return;
  // Releases the reference, so a destroyed presenter is not taken for the previous screen when a
  // popup's blur background appears.
  if (previousActiveScreen_ == destroyed) previousActiveScreen_ = nullptr;
  // Only this presenter's own entry: a presenter of the same class made for a
  // newer scene stays.
  auto cached = typeToLoadedScreenPresenter_.find(std::type_index(typeid(*destroyed)));
  if (cached != typeToLoadedScreenPresenter_.end() && cached->second == destroyed) {
    typeToLoadedScreenPresenter_.erase(cached);
  }
  RemoveFromStack(destroyed);
  UpdateInputGates();
}

void ScreenManager::OnPopupBlurBgShowed() {
  const std::shared_ptr<IScreenPresenter> previous = previousActiveScreen_;
  if (previous && previous->ScreenStatus() != ScreenStatus::Hide) previous->HideView();
}

// [SECTION] Closing

platform::Task<> ScreenManager::CloseCurrentScreen() {
  if (activeScreens_.empty()) co_return;
  // The stack can drop its reference during the close, so this copy keeps the presenter alive
  // until the await ends.
  const std::shared_ptr<IScreenPresenter> top = activeScreens_.back();
  co_await top->CloseViewAsync();
}

void ScreenManager::CloseAllScreen() {
  // The stack is emptied before the closes start. A close signal then finds no top to match, so
  // OnCloseScreen does not reopen the screen beneath.
  const std::vector<std::shared_ptr<IScreenPresenter>> closing = std::exchange(activeScreens_, {});
  for (const auto& presenter : closing) presenter->CloseViewAsync().Forget();
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
  UpdateInputGates();
}

platform::Task<> ScreenManager::CloseAllScreenAsync() {
  const std::vector<std::shared_ptr<IScreenPresenter>> closing = std::exchange(activeScreens_, {});
  std::vector<platform::Task<>> closes;
  closes.reserve(closing.size());
  // All closes are started before the first wait, so they run side by side and the state below is
  // reset without waiting for them.
  for (const auto& presenter : closing) closes.push_back(presenter->CloseViewAsync());
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
  UpdateInputGates();
  co_await platform::WhenAll(std::move(closes));
}

void ScreenManager::CleanUpAllScreen() {
  activeScreens_.clear();
  gatedScreens_.clear();
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
  // Emptied before the loop, so that a handler changing the cache during Dispose cannot invalidate
  // the iteration.
  const auto cache = std::exchange(typeToLoadedScreenPresenter_, {});
  for (const auto& [type, presenter] : cache) {
    if (presenter->ScreenStatus() == ScreenStatus::Opened) presenter->Dispose();
  }
  // Creations still running belong to the scene being left: they end
  // cancelled and a request in the next scene starts afresh.
  typeToPendingScreen_.clear();
  ++sceneGeneration_;
}

// [SECTION] Back key

void ScreenManager::Update() {
  if (!enableBackToClose_) return;
  platform::EventSystem* events = platform::EventSystem::Current();
  if (!events || !events->WasBackKeyPressedThisFrame()) return;
  // Two or more screens: back closes the top one. One or none: it asks whether to quit. From
  // {Home, Popup} the first press closes Popup, and once Home alone is left the next press brings
  // up the question, which itself can be closed with back while it stands over Home.
  if (activeScreens_.size() >= 2) {
    platform::LogConsole::Instance().Info("Close last screen");
    activeScreens_.back()->CloseViewAsync().Forget();
    return;
  }
  platform::LogConsole::Instance().Info("Show popup confirm quit app");
  auto model = std::make_shared<NotificationPopupModel>();
  model->Title = "Are you sure?";
  model->Content = "Do you really want to quit?";
  model->Type = NotificationType::Option;
  // The popup's model may outlive the manager, so the callback holds an object reference and does
  // nothing once the manager is gone.
  const platform::ObjectRef<ScreenManager> self(this);
  model->OkNoticeAction = [self] {
    if (ScreenManager* manager = self.Get()) manager->QuitApplication();
  };
  OpenScreen<NotificationPopupPresenter>(std::move(model)).Forget();
}

void ScreenManager::QuitApplication() { platform::Application::Instance().ReportQuit(); }

}  // namespace corbelin
