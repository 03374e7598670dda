#pragma once
// Finds, in the source tree, every class declared as deriving from a given
// base, so that a family test can fail when a class is missing from the
// family's explicit list.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace corbelin::testing {

// Names of the classes under `src/` whose declaration matches
// "class Name ... : public <basePattern>" (examples in comments excluded).
inline std::set<std::string> ClassesDerivingFrom(const std::string& basePattern) {
  const std::filesystem::path root = std::filesystem::path(ZEPHLY_SOURCE_DIR) / "src";
  const std::regex declaration("(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+" +
                               basePattern);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    for (std::sregex_iterator it(content.begin(), content.end(), declaration), end; it != end;
         ++it) {
      const std::size_t at = static_cast<std::size_t>(it->position(0));
      const std::size_t lineStart = content.rfind('\n', at) == std::string::npos ? 0 : content.rfind('\n', at) + 1;
      if (content.substr(lineStart, at - lineStart).find("//") != std::string::npos) continue;
      names.insert((*it)[1].str());
    }
  }
  return names;
}

}  // namespace corbelin::testing
