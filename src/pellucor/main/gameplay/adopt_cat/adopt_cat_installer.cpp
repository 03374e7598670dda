/*
 * Binds the adoption mode: its state machine, the states, and a manager component that lives on a
 * copy of a loaded template. The machine and the manager are bound as non-lazy, so they do not
 * wait for a first use. InitAdoptCatManager receives both and passes the machine and the signal
 * bus to the manager, which closes the circle between component and states.
 */
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_installer.h"

#include <stdexcept>

#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_manager.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_family.h"
#include "platform/assets/asset_system.h"
#include "platform/di/di_container.h"
#include "platform/di/lifecycle.h"

namespace pellucor {

namespace {

// The adoption's objects as one copy of their template under the adoption
// group, so the shell's group switch shows and hides them.
std::shared_ptr<AdoptCatManager> MakeAdoptCatManager(platform::DiContainer& container) {
  platform::AssetSystem& assets = platform::AssetSystem::Require();
  platform::AsyncOperationHandle<platform::GameObject> handle =
      assets.LoadAssetAsync<platform::GameObject>(AdoptCatInstaller::AdoptCatContentKey);
  // Blocks until the load ends, because the binding method has to return a finished manager.
  platform::GameObject* original = handle.WaitForCompletion();
  if (!original) {
    assets.Release(handle);
    throw std::runtime_error(std::string("The template '") + AdoptCatInstaller::AdoptCatContentKey +
                             "' could not be loaded");
  }
  // Stays null when there is no handler or its adoptCatView is unset; the copy then gets no parent
  // and the group switch does not reach it.
  platform::Transform* group = nullptr;
  if (const std::shared_ptr<NextGameStateHandler> handler = container.Resolve<NextGameStateHandler>()) {
    if (platform::GameObject* adoptView = handler->adoptCatView.Get()) group = &adoptView->GetTransform();
  }
  platform::GameObject& copy = platform::Instantiate(*original, group, false);
  // Released only after the copy is made, since the template comes from this handle; the failure
  // path above releases it as well.
  assets.Release(handle);
  AdoptCatManager* manager = copy.GetComponent<AdoptCatManager>();
  if (!manager) throw std::runtime_error(std::string(AdoptCatInstaller::AdoptCatContentKey) + " has no AdoptCatManager");
  // Aliasing an empty pointer gives a shared_ptr that owns nothing: the component belongs to its
  // game object, and dropping the last reference must not delete it. It does not keep the manager
  // alive either, and a weak_ptr made from it is expired from the start.
  return std::shared_ptr<AdoptCatManager>(std::shared_ptr<AdoptCatManager>(), manager);
}

// Hands the machine to the scene component once both exist (the states
// hold the component, so the component cannot wait for the machine).
class InitAdoptCatManager : public platform::IInitializable {
 public:
  using Inject = platform::Inject<AdoptCatManager, AdoptCatStateMachine, platform::SignalBus>;
  InitAdoptCatManager(std::shared_ptr<AdoptCatManager> manager, std::shared_ptr<AdoptCatStateMachine> machine,
                      std::shared_ptr<platform::SignalBus> bus)
      : manager_(std::move(manager)), machine_(std::move(machine)), bus_(std::move(bus)) {}
  void Initialize() override { manager_->Init(machine_, bus_); }

 private:
  std::shared_ptr<AdoptCatManager> manager_;
  std::shared_ptr<AdoptCatStateMachine> machine_;
  std::shared_ptr<platform::SignalBus> bus_;
};

}  // namespace

void AdoptCatInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<AdoptCatStateMachine>().AsCached().NonLazy();
  AdoptCatStates::Bind(container);
  container.Bind<AdoptCatManager>().FromMethod(&MakeAdoptCatManager).AsSingle().NonLazy();
  container.Bind<platform::IInitializable>().To<InitAdoptCatManager>().AsCached();
}

}  // namespace pellucor
