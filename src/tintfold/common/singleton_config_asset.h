#pragma once
// The base of a configuration asset type T of which the program's resources
// hold exactly one: Instance() finds it among every asset of type T
// (Resources::LoadAll, all paths) and keeps it for the process, as long as
// the resources root stays the same.
//
// T derives SingletonConfigAsset<T> and declares
//   static constexpr std::string_view kAssetType = "T";
// which is also what its JSON file names under "$asset".

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/resources/config_asset.h"
#include "platform/resources/resources.h"

namespace tintfold {

template <class T>
class SingletonConfigAsset : public platform::ConfigAsset {
 public:
  // The one asset of type T; none (and an error on the log console) when
  // the resources hold none or more than one, and then the next call
  // searches again.
  static std::shared_ptr<T> Instance() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const std::filesystem::path root = platform::Resources::Root();
    if (cache.instance && cache.root == root) return cache.instance;
    cache.instance.reset();
    std::vector<std::shared_ptr<T>> found = platform::Resources::LoadAll<T>();
    const std::string name(T::kAssetType);
    if (found.empty()) {
      platform::LogConsole::Instance().Error("No instance of " + name + " found in Resources folder.");
      return nullptr;
    }
    if (found.size() > 1) {
      platform::LogConsole::Instance().Error("Multiple instances of " + name + " found in Resources folder.");
      return nullptr;
    }
    cache.instance = std::move(found.front());
    cache.root = root;
    return cache.instance;
  }

 private:
  struct Cache {
    std::mutex mutex;
    std::shared_ptr<T> instance;
    std::filesystem::path root;
  };
  static Cache& TheCache() {
    static Cache cache;
    return cache;
  }
};

}  // namespace tintfold
