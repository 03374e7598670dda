#include "halvane/ftue/ftue_condition_map.h"

#include <stdexcept>

#include "corbelin/utilities/errors.h"

namespace halvane {

FtueConditionMap::FtueConditionMap(const std::vector<std::shared_ptr<IFtueCondition>>& conditions) {
  for (const std::shared_ptr<IFtueCondition>& condition : conditions) {
    if (!condition) throw std::invalid_argument("FtueConditionMap: the condition list holds a null entry");
    std::string id = condition->Id();
    if (byId_.contains(id)) throw corbelin::DuplicateKeyError(id);
    byId_.emplace(std::move(id), condition);
  }
}

IFtueCondition& FtueConditionMap::Get(const std::string& id) const {
  const auto found = byId_.find(id);
  if (found == byId_.end()) {
    throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
  }
  return *found->second;
}

bool FtueConditionMap::IsPassedCondition(const std::string& requireId,
                                         const std::string& conditionDetail) const {
  return Get(requireId).IsPassedCondition(conditionDetail);
}

}  // namespace halvane
