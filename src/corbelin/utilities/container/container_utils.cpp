#include "corbelin/utilities/container/container_utils.h"

namespace corbelin {

platform::DiContainer& ContainerUtils::GetCurrentContainer() {
  return platform::ContainerLocator::Current();
}

}  // namespace corbelin
