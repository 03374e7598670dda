/*
 * Finds, reads and caches files under one resources root. ReadText and ReadAssetJson turn a path
 * into a file through FileOf, which logs a refused path, while Exists and Cached turn it down
 * silently. The root override and the asset cache share one mutex, and changing the root empties
 * the cache because its entries came from the old folder.
 */
#include "platform/resources/resources.h"

#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"

namespace platform {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> root;
  // The type is part of the key, so one path loaded as two types has two entries.
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<ConfigAsset>> cache;
};

State& Shared() {
  static State state;
  return state;
}

// A path as it can be shown in a log line: control bytes escaped.
std::string Printable(std::string_view path) {
  std::string out;
  for (char c : path) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control bytes; the
    // cast leaves UTF-8 text readable. A newline becomes \x0A and cannot split the log line.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\x{:02X}", byte);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The cache key: "a//b" and "./a/b" are the asset "a/b".
std::string CacheKey(std::string_view path) {
  return std::filesystem::path(path).lexically_normal().generic_string();
}

// The file of a safe path; none (and an error logged) for a refused one.
std::optional<std::filesystem::path> FileOf(std::string_view path) {
  if (auto reason = Resources::RefusalReason(path)) {
    LogConsole::Instance().Error(
        fmt::format("Resources: refused path \"{}\": {}", Printable(path), *reason));
    return std::nullopt;
  }
  return Resources::Root() / std::filesystem::path(path);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload turns a failed lookup into an empty result instead of an exception.
  // Directories are turned down here too.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file is no failure: it sets a fail flag on the output stream only, and the result is
  // an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

// A root set in code wins, then a non-empty environment variable, then the built-in folder. The
// mutex is not recursive, so this must not be called while holding it.
std::filesystem::path Resources::Root() {
  {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (state.root) return *state.root;
  }
  if (const char* env = std::getenv("ZEPHLY_RESOURCES"); env != nullptr && *env != '\0') {
    return env;
  }
  return ZEPHLY_RESOURCES_DIR;
}

void Resources::SetRoot(std::filesystem::path root) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.root = std::move(root);
  state.cache.clear();
}

void Resources::ResetRoot() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.root.reset();
  state.cache.clear();
}

std::optional<std::string> Resources::RefusalReason(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "the path holds a NUL";
  if (path.front() == '/') return "absolute paths are not resource paths";
  // Compares whole segments, so "a..b" passes but "a/../b" is refused even though it stays inside
  // the root. For "a/b" the segments start at 0 and 2; then start becomes 4, past the size of 3,
  // and the loop ends.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return "\"..\" would leave the resources folder";
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  auto file = FileOf(path);
  return file ? ReadFile(*file) : std::nullopt;
}

// Takes the full file name, extension included, as ReadText does.
bool Resources::Exists(std::string_view path) {
  if (RefusalReason(path)) return false;
  // Asked for every key registered at start-up: one stat, no path parsing.
  std::string file = Root().native();
  file.push_back('/');
  file.append(path);
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> Resources::PathsOfAssetType(std::string_view assetType) {
  std::vector<std::string> paths;
  const std::filesystem::path root = Root();
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
    std::optional<std::string> text = ReadFile(it->path());
    // Cheap test first: most files are no tagged asset.
    if (!text || text->find("\"$asset\"") == std::string::npos) continue;
    // Parsing without exceptions yields a discarded value for malformed text, which the object
    // check then skips.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) continue;
    auto tag = json.find("$asset");
    if (tag == json.end() || !tag->is_string() || tag->get<std::string>() != assetType) continue;
    // A file "configs/a.json" is listed as "configs/a", the form ReadAssetJson takes.
    paths.push_back(std::filesystem::relative(it->path(), root, error).replace_extension().generic_string());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Resources::ClearCache() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.cache.clear();
}

std::shared_ptr<ConfigAsset> Resources::Cached(std::string_view path, std::type_index type) {
  if (RefusalReason(path)) return nullptr;
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  auto it = state.cache.find({CacheKey(path), type});
  return it == state.cache.end() ? nullptr : it->second;
}

void Resources::Cache(std::string_view path, std::type_index type,
                      std::shared_ptr<ConfigAsset> asset) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // Replaces an earlier entry; holders of the old pointer keep their asset alive.
  state.cache.insert_or_assign({CacheKey(path), type}, std::move(asset));
}

std::optional<nlohmann::json> Resources::ReadAssetJson(std::string_view path) {
  auto file = FileOf(path);
  if (!file) return std::nullopt;
  // Appends instead of replacing an extension: "a.b" becomes "a.b.json".
  file->concat(".json");
  std::optional<std::string> text = ReadFile(*file);
  if (!text) {
    LogLoadError(path, fmt::format("no asset file {}", file->string()));
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    LogLoadError(path, e.what());
    return std::nullopt;
  }
}

void Resources::LogLoadError(std::string_view path, std::string_view reason) {
  LogConsole::Instance().Error(
      fmt::format("Resources.Load: cannot load \"{}\": {}", Printable(path), reason));
}

// Each hook is guarded on its own: when OnAfterDeserialize throws, the error is logged and
// OnEnable still runs. Nothing is reported back to the caller.
void Resources::RunHooks(ConfigAsset& asset, std::string_view path) {
  const auto guarded = [&](const char* hook, auto&& run) {
    try {
      run();
    } catch (const std::exception& e) {
      LogConsole::Instance().Error(
          fmt::format("Resources.Load: {} of \"{}\" failed: {}", hook, Printable(path), e.what()));
    } catch (...) {
      LogConsole::Instance().Error(fmt::format("Resources.Load: {} of \"{}\" failed", hook,
                                               Printable(path)));
    }
  };
  guarded("OnAfterDeserialize", [&] { asset.OnAfterDeserialize(); });
  guarded("OnEnable", [&] { asset.OnEnable(); });
}

}  // namespace platform
