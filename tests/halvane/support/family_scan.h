#pragma once
// Finds, in one layer's sources, every class declared as deriving from a
// given base, so that a family test can fail when a class is missing from
// the layer's explicit list.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace halvane::testing {

// Names of the classes under `src/<layer>/` whose declaration matches
// "class Name ... : public <basePattern>" or lists it after another base.
inline std::set<std::string> ClassesDerivingFrom(const std::string& layer, const std::string& basePattern) {
  const std::filesystem::path root = std::filesystem::path(ZEPHLY_SOURCE_DIR) / "src" / layer;
  std::string escaped;
  for (char c : basePattern) {
    if (std::string("<>.*+?()[]{}|^$\\").find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  const std::regex declaration("(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:[^{;]*?public\\s+" + escaped);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    for (std::sregex_iterator it(content.begin(), content.end(), declaration), end; it != end; ++it) {
      names.insert((*it)[1].str());
    }
  }
  return names;
}

}  // namespace halvane::testing
