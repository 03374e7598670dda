#pragma once
// The first-time flag: true on a fresh install until a game calls
// ChangeGameIsAlreadyOpened. Never saves.

#include <memory>
#include <utility>

#include "halvane/models/local_datas/halvane_common_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneCommonController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneCommonData>;

  explicit HalvaneCommonController(std::shared_ptr<HalvaneCommonData> record) : record_(std::move(record)) {}

  std::shared_ptr<HalvaneCommonData> Record() const { return record_; }

  bool IsFirstTimeOpenGame() const { return record_->IsFirstTimeOpenGame; }
  void ChangeGameIsAlreadyOpened() { record_->IsFirstTimeOpenGame = false; }

 private:
  std::shared_ptr<HalvaneCommonData> record_;
};

}  // namespace halvane
