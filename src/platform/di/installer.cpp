/*
 * Lends the installer a container pointer for one InstallOn call; InstallBindings reaches it
 * through Container().
 */
#include "platform/di/installer.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/di/di_container.h"

namespace platform {

void Installer::InstallOn(DiContainer& container) {
  // The previous pointer is put back on return and on exception, so a nested InstallOn leaves the
  // outer run's container intact.
  DiContainer* const previous = std::exchange(container_, &container);
  try {
    detail::BuildFrame frame(typeid(*this));
    InstallBindings();
  } catch (...) {
    container_ = previous;
    throw;
  }
  container_ = previous;
}

DiContainer& Installer::Container() const {
  if (!container_) {
    throw std::logic_error("Installer '" + ShortTypeName(typeid(*this)) +
                           "' has no container outside InstallOn");
  }
  return *container_;
}

}  // namespace platform
