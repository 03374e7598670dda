#pragma once
// What the project context and the scene contexts share: each owns one
// container, registered with ContainerLocator while the context lives, and
// runs installers on it.

#include <memory>
#include <utility>

#include "platform/di/di_container.h"

namespace platform {

class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  DiContainer& Container() { return *container_; }
  // For scene contexts, which keep their parent alive.
  const std::shared_ptr<DiContainer>& SharedContainer() const { return container_; }

  // Runs installer I on the context's container.
  template <class I, class... Args>
  Context& Install(Args&&... args) {
    container_->Install<I>(std::forward<Args>(args)...);
    return *this;
  }
  // See DiContainer::FinishInstall.
  void FinishInstall() { container_->FinishInstall(); }

 protected:
  enum class Level { Project, Scene };
  // Registers `container` with ContainerLocator at `level`; throws what the
  // locator throws (a second project container).
  Context(std::shared_ptr<DiContainer> container, Level level);
  // Unregisters, then disposes (IDisposable hooks) and releases the
  // container.
  ~Context();

 private:
  std::shared_ptr<DiContainer> container_;
  Level level_;
};

}  // namespace platform
