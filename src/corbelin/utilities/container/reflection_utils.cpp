#include "corbelin/utilities/container/reflection_utils.h"

#include <stdexcept>

namespace corbelin {

void ReflectionUtils::CopyTo(const ILocalData* from, ILocalData* to) {
  if (!from || !to) throw std::invalid_argument("CopyTo needs a source and a target");
  to->CopyFrom(*from);
}

}  // namespace corbelin
