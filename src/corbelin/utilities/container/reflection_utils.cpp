#include "corbelin/utilities/container/reflection_utils.h"

#include <stdexcept>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace corbelin {

namespace {

// Signed and unsigned integers are one kind: stored text reads small numbers
// back as either.
bool CopyToValueKindsFit(const nlohmann::json& source, const nlohmann::json& target) {
  const auto integral = [](const nlohmann::json& v) { return v.is_number_integer(); };
  if (integral(source) && integral(target)) return true;
  return source.type() == target.type();
}

}  // namespace

std::vector<const ClassInfo*> ReflectionUtils::GetTypesSafely(std::string_view module) {
  std::vector<const ClassInfo*> types = ClassInfo::All();
  std::erase_if(types, [module](const ClassInfo* info) { return info->module != module; });
  return types;
}

void ReflectionUtils::CopyTo(const ILocalData* from, ILocalData* to) {
  if (!from || !to) throw std::invalid_argument("CopyTo needs a source and a target");
  if (typeid(*from) == typeid(*to)) {
    to->CopyFrom(*from);
    return;
  }
  const nlohmann::json source = from->ToJson();
  nlohmann::json accepted = to->ToJson();
  if (!source.is_object() || !accepted.is_object()) return;
  for (const auto& [name, value] : source.items()) {
    const auto slot = accepted.find(name);
    if (slot == accepted.end() || !CopyToValueKindsFit(value, *slot)) continue;
    // One member at a time, so a value whose inner shape the target cannot
    // read is skipped alone and the target keeps everything it had.
    nlohmann::json candidate = accepted;
    candidate[name] = value;
    try {
      to->FromJson(candidate);
      accepted = std::move(candidate);
    } catch (const std::exception&) {
      to->FromJson(accepted);
    }
  }
}

}  // namespace corbelin
