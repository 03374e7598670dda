#pragma once
// Shipped data by path under one root folder: the environment variable
// ZEPHLY_RESOURCES when set, else the build's resources folder (tests may
// set another root).
//
// Paths are data, not file access: a path that is empty, absolute, holds a
// NUL or has a ".." segment is refused (logged; nothing is read).
// Main thread only: Load runs the asset's hooks on the caller's thread.

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/config_asset.h"

namespace platform {

class Resources {
 public:
  static std::filesystem::path Root();
  // Replaces the root until ResetRoot(); both empty the asset cache.
  static void SetRoot(std::filesystem::path root);
  static void ResetRoot();

  // Why `path` is refused as a resource path, or none when it is fine.
  static std::optional<std::string> RefusalReason(std::string_view path);

  // The text of `<root>/<path>` (the path includes its extension); none when
  // there is no such file or the path is refused.
  static std::optional<std::string> ReadText(std::string_view path);
  // Whether `<root>/<path>` is a file (false for a refused path).
  static bool Exists(std::string_view path);

  // The configuration asset at `<root>/<path>.json`, read through T's
  // from_json, then OnAfterDeserialize() and OnEnable(). One instance per
  // path and type: a later Load returns the same object. A missing file,
  // malformed JSON or a from_json error gives null and an error on the log
  // console naming the path and the reason; nothing is cached then. A hook
  // that throws is logged and the asset is still returned.
  template <class T>
    requires std::derived_from<T, ConfigAsset> && std::default_initializable<T>
  static std::shared_ptr<T> Load(std::string_view path);

  // Every configuration asset of type T under the root, in path order: the
  // JSON files whose top-level member "$asset" is T::kAssetType, each loaded
  // as Load<T> would (and cached the same way). Files that do not parse are
  // skipped; a tagged file that does not load as T is logged by Load.
  template <class T>
    requires std::derived_from<T, ConfigAsset> && std::default_initializable<T> &&
             requires { T::kAssetType; }
  static std::vector<std::shared_ptr<T>> LoadAll() {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : PathsOfAssetType(T::kAssetType)) {
      if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }
  // The paths (without ".json") of the JSON files under the root whose
  // top-level "$asset" member is `assetType`, sorted.
  static std::vector<std::string> PathsOfAssetType(std::string_view assetType);

  // Forgets every loaded asset (holders keep theirs).
  static void ClearCache();

 private:
  static std::shared_ptr<ConfigAsset> Cached(std::string_view path, std::type_index type);
  static void Cache(std::string_view path, std::type_index type,
                    std::shared_ptr<ConfigAsset> asset);
  static std::optional<nlohmann::json> ReadAssetJson(std::string_view path);
  static void LogLoadError(std::string_view path, std::string_view reason);
  static void RunHooks(ConfigAsset& asset, std::string_view path);
};

template <class T>
  requires std::derived_from<T, ConfigAsset> && std::default_initializable<T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  if (auto cached = Cached(path, typeid(T))) return std::static_pointer_cast<T>(cached);
  std::optional<nlohmann::json> json = ReadAssetJson(path);
  if (!json) return nullptr;
  auto asset = std::make_shared<T>();
  try {
    json->get_to(*asset);
  } catch (const std::exception& e) {
    LogLoadError(path, e.what());
    return nullptr;
  }
  // Cached before the hooks run, so a hook that loads its own path gets
  // this very instance.
  Cache(path, typeid(T), asset);
  RunHooks(*asset, path);
  return asset;
}

}  // namespace platform
