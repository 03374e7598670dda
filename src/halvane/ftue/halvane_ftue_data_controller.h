#pragma once
// Which tutorial steps the player has finished. Completing a step also
// completes the steps it lists as previous, recursively. Never saves.

#include <memory>
#include <string>
#include <utility>

#include "halvane/ftue/halvane_ftue_blueprint.h"
#include "halvane/ftue/halvane_ftue_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneFTUEDataController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneFTUEData, HalvaneFTUEBlueprint>;

  HalvaneFTUEDataController(std::shared_ptr<HalvaneFTUEData> record, std::shared_ptr<HalvaneFTUEBlueprint> steps)
      : record_(std::move(record)), steps_(std::move(steps)) {}

  std::shared_ptr<HalvaneFTUEData> Record() const { return record_; }

  bool IsFinishedStep(const std::string& stepId) const;
  // Marks the step and, in list order, its previous steps finished; a step
  // already finished ends the walk (so cycles end). A step missing from the
  // table throws the table's error after the step itself was marked.
  void CompleteStep(const std::string& stepId);

 private:
  std::shared_ptr<HalvaneFTUEData> record_;
  std::shared_ptr<HalvaneFTUEBlueprint> steps_;
};

}  // namespace halvane
