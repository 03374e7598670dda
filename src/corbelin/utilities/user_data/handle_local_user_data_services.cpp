/*
 * Carries the base store's key and text pairs to and from the platform preference store, doing the
 * work inside the call and returning a task that is already complete.
 */
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"

#include "corbelin/utilities/extension/tuple_extensions.h"

namespace corbelin {

HandleLocalUserDataServices::HandleLocalUserDataServices(
    std::shared_ptr<ILogService> log, std::shared_ptr<platform::PreferenceStore> store)
    : BaseHandleUserDataServices(std::move(log)), store_(std::move(store)) {}

platform::Task<> HandleLocalUserDataServices::SaveJsons(std::vector<KeyText> pairs) {
  TupleExtensions::ForEach(pairs, [this](const std::string& key, const std::string& json) {
    store_->SetString(key, json);
  });
  store_->Save();  // one transaction for all pairs
  return platform::Task<>::Completed();
}

platform::Task<std::vector<std::string>> HandleLocalUserDataServices::LoadJsons(
    std::vector<std::string> keys) {
  std::vector<std::string> texts;
  texts.reserve(keys.size());
  // One text goes out for each key, in the same order, because the base class's contract matches
  // texts to keys by position.
  for (const std::string& key : keys) texts.push_back(store_->GetString(key));
  return platform::Task<std::vector<std::string>>::FromResult(std::move(texts));
}

}  // namespace corbelin
