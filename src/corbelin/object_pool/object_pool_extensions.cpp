/*
 * Resolves the live manager for the shorthands, so that none of them has to test for null.
 */
#include "corbelin/object_pool/object_pool_extensions.h"

#include <stdexcept>

namespace corbelin {

ObjectPoolManager& ObjectPoolExtensions::Manager() {
  ObjectPoolManager* manager = ObjectPoolManager::Instance();
  if (!manager) throw std::logic_error("No ObjectPoolManager is alive");
  return *manager;
}

}  // namespace corbelin
