/*
 * Runs one full-screen transition at a time as a chain of awaited steps: a show hides the current
 * presenter, fetches or creates the requested one, opens it, binds a model if given, then plays it
 * in and holds. Finished presenters are cached by class, while creations still loading sit in a
 * second map that overlapping shows join. Other calls can run during a wait, so the presenter or
 * task being worked on is held in a local.
 */
#include "pellucor/main/ui/transition/transition_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/extensions/extension_methods.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"

namespace pellucor {

TransitionManager::TransitionManager(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                     std::shared_ptr<RootUIOverlayEffect> rootOverlayUI)
    : gameAssets_(std::move(gameAssets)), rootOverlayUI_(rootOverlayUI.get()) {}

std::shared_ptr<ITransitionPresenter> TransitionManager::CachedPresenter(std::type_index type) const {
  const auto found = typeToPresenter_.find(type);
  return found == typeToPresenter_.end() ? nullptr : found->second;
}

platform::Task<> TransitionManager::ShowTransitionCore(const TransitionType& type, BindModel bindModel) {
  const PresenterPtr presenter = co_await OnOpenView(type);
  if (bindModel) co_await bindModel(*presenter);
  co_await presenter->ShowView();
  co_await presenter->WaitToShowCompleted();
  // Logged after the hold, so a show that throws earlier leaves no such line.
  platform::LogConsole::Instance().Info("Show Transition: " + type.fullName);
}

platform::Task<TransitionManager::PresenterPtr> TransitionManager::OnOpenView(const TransitionType& type) {
  if (currentTransition_) co_await HideTransition();
  const PresenterPtr presenter = co_await GetPresenter(type);
  presenter->SetViewParent(platform::ObjectRef<RootUIOverlayEffect>(rootOverlayUI_).Require().TransitionRect());
  // Set before the open is awaited, so a hide or show arriving meanwhile acts on this presenter.
  currentTransition_ = presenter;
  co_await presenter->OpenView();
  co_return presenter;
}

platform::Task<TransitionManager::PresenterPtr> TransitionManager::GetPresenter(const TransitionType& type) {
  if (PresenterPtr cached = CachedPresenter(type.type)) co_return cached;
  if (const auto pending = pendingCreations_.find(type.type); pending != pendingCreations_.end()) {
    // Copied out of the map because the creation erases its own entry when it ends, while this
    // caller may still be waiting on it.
    const platform::Task<PresenterPtr> creation = pending->second;
    co_return co_await creation;
  }
  const platform::Task<PresenterPtr> creation = CreatePresenter(type);
  // A creation that is already done has run its erase before this line; storing it would leave an
  // entry that nothing removes, and a failed one would fail every later show of the class.
  if (!creation.IsDone()) pendingCreations_.emplace(type.type, creation);
  co_return co_await creation;
}

platform::Task<TransitionManager::PresenterPtr> TransitionManager::CreatePresenter(const TransitionType& type) {
  // Whatever happens below, a later show of this class starts afresh.
  struct ForgetPending {
    std::unordered_map<std::type_index, platform::Task<PresenterPtr>>& pending;
    std::type_index type;
    // Runs on return and on throw alike; erasing a key that was never stored does nothing.
    ~ForgetPending() { pending.erase(type); }
  } forget{pendingCreations_, type.type};

  PresenterPtr presenter = type.create(corbelin::ContainerUtils::GetCurrentContainer());
  const std::string key(ExtensionMethods::GetAddressableId(type).AddressableId);
  const platform::AsyncOperationHandle<platform::GameObject> load =
      gameAssets_->LoadAssetAsync<platform::GameObject>(key, true, "");
  platform::GameObject* original = co_await load;
  if (!original) throw std::runtime_error("The transition view '" + key + "' did not load");
  platform::GameObject& copy = platform::Instantiate(*original);
  auto* view = copy.GetComponent<ITransitionView>();
  try {
    if (!view) throw std::logic_error("The transition view '" + key + "' has no ITransitionView component");
    presenter->SetView(view);
  } catch (...) {
    // The copy already exists in the scene here, so it is destroyed before the error travels on;
    // otherwise each failed attempt would leave one behind.
    platform::DestroyImmediate(copy);
    throw;
  }
  // Cached last, once the view is attached, so the cache holds no half-built presenter.
  typeToPresenter_.emplace(type.type, presenter);
  co_return presenter;
}

platform::Task<> TransitionManager::HideTransition() {
  // The transition current now is the one hidden, even when another show
  // makes a new one current while this hide waits.
  const PresenterPtr hiding = currentTransition_;
  if (!hiding) co_return;
  co_await hiding->WaitToHide();
  co_await hiding->HideView();
  const ITransitionPresenter& hidden = *hiding;
  platform::LogConsole::Instance().Info("Hide Transition: " + platform::FullTypeName(typeid(hidden)));
  // If A is hiding and a show makes B current during the wait, the mismatch leaves B in place for
  // a later hide.
  if (currentTransition_ == hiding) currentTransition_ = nullptr;
}

}  // namespace pellucor
