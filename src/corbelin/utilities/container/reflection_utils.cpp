#include "corbelin/utilities/container/reflection_utils.h"

#include <stdexcept>

namespace corbelin {

std::vector<const ClassInfo*> ReflectionUtils::GetTypesSafely(std::string_view module) {
  std::vector<const ClassInfo*> types = ClassInfo::All();
  std::erase_if(types, [module](const ClassInfo* info) { return info->module != module; });
  return types;
}

void ReflectionUtils::CopyTo(const ILocalData* from, ILocalData* to) {
  if (!from || !to) throw std::invalid_argument("CopyTo needs a source and a target");
  to->CopyFrom(*from);
}

}  // namespace corbelin
