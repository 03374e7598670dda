#pragma once
// Installers make the bindings of one area on a container.
//
//   class CorbelinInstaller : public platform::Installer {
//    public:
//     void InstallBindings() override {
//       Install<SignalBusInstaller>();
//       Container().Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
//     }
//   };
//   container.Install<CorbelinInstaller>();
//
// While an installer runs, it is named in the chain of resolve errors.

#include <utility>

#include "platform/di/fwd.h"
#include "platform/di/inject.h"

namespace platform {

class Installer {
 public:
  Installer() = default;
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;
  virtual ~Installer() = default;

  // Makes this installer's bindings on Container().
  virtual void InstallBindings() = 0;

  // Runs InstallBindings on `container`. The container must outlive the call.
  void InstallOn(DiContainer& container);

 protected:
  // The container being installed. Throws std::logic_error outside InstallOn.
  DiContainer& Container() const;

  // Runs a sub-installer on the same container.
  template <class Sub, class... Args>
  void Install(Args&&... args) {
    Sub installer(std::forward<Args>(args)...);
    installer.InstallOn(Container());
  }

 private:
  DiContainer* container_ = nullptr;
};

}  // namespace platform
