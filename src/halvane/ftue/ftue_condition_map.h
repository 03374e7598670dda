#pragma once
// The tutorial's conditions by id.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "halvane/ftue/ftue_condition.h"

namespace halvane {

class FtueConditionMap {
 public:
  // Keys `conditions` by Id(). Throws corbelin::DuplicateKeyError when two
  // share an id and std::invalid_argument for a null entry.
  explicit FtueConditionMap(const std::vector<std::shared_ptr<IFtueCondition>>& conditions);

  // The condition of `id`; throws std::out_of_range naming the id when no
  // condition has it.
  IFtueCondition& Get(const std::string& id) const;
  bool Contains(const std::string& id) const { return byId_.contains(id); }

  // Get(requireId).IsPassedCondition(conditionDetail).
  bool IsPassedCondition(const std::string& requireId, const std::string& conditionDetail) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<IFtueCondition>> byId_;
};

}  // namespace halvane
