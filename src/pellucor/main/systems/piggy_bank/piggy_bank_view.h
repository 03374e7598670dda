#pragma once
// The hub's piggy-bank widget. Until the piggy-bank feature fills it in, it
// keeps the services the hub gives it and shows nothing of its own.

#include <memory>

#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/scene/component.h"

namespace pellucor {

class PiggyBankView : public platform::Cloneable<PiggyBankView> {
 public:
  PiggyBankView() = default;
  PiggyBankView(const PiggyBankView& other) : Cloneable(other) {}

  void OnViewReady(std::shared_ptr<PiggyBankSystem> piggyBankSystem, std::shared_ptr<ScreenProvider> screenProvider) {
    piggyBankSystem_ = std::move(piggyBankSystem);
    screenProvider_ = std::move(screenProvider);
  }
  void BindData() {}
  void Dispose() {}

 private:
  std::shared_ptr<PiggyBankSystem> piggyBankSystem_;
  std::shared_ptr<ScreenProvider> screenProvider_;
};

}  // namespace pellucor
