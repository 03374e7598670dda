#pragma once
// The player-data store on the device's key-value preference store. Every
// operation completes at once.

#include <memory>

#include "corbelin/utilities/user_data/base_handle_user_data_services.h"
#include "platform/di/inject.h"
#include "platform/storage/preference_store.h"

namespace corbelin {

class HandleLocalUserDataServices : public BaseHandleUserDataServices {
 public:
  using Inject = platform::Inject<ILogService, platform::PreferenceStore>;
  HandleLocalUserDataServices(std::shared_ptr<ILogService> logService,
                              std::shared_ptr<platform::PreferenceStore> store);

 protected:
  platform::Task<> SaveJsons(std::vector<KeyText> pairs) override;
  platform::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override;

 private:
  std::shared_ptr<platform::PreferenceStore> store_;
};

}  // namespace corbelin
