/*
 * Searches the text of the headers under src with a regular expression instead of parsing them,
 * and maps the name of each class it finds to its header.
 */
#include "support/family_scan.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace test_support {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::map<std::string, std::filesystem::path> HeadersOfClassesDerivingFrom(std::string_view layer,
                                                                          std::string_view basePattern) {
  const std::filesystem::path root = std::filesystem::path(ZEPHLY_SOURCE_DIR) / "src" / layer;
  // Group 1 is the class name. The part before the base may cross line ends but not a { or ;, so a
  // match stays within one declaration.
  const std::regex declaration("(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:[^{;]*?public\\s+" +
                               std::string(basePattern));
  std::map<std::string, std::filesystem::path> found;
  // Throws when the folder does not exist, so a misspelt layer does not pass for one without
  // classes.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string content = ReadFile(entry.path());
    for (std::sregex_iterator it(content.begin(), content.end(), declaration), end; it != end; ++it) {
      const std::size_t at = static_cast<std::size_t>(it->position(0));
      const std::size_t newline = content.rfind('\n', at);
      const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
      // Only the text between the line's start and the match is searched, so a comment after the
      // declaration does not hide it.
      if (content.substr(lineStart, at - lineStart).find("//") != std::string::npos) continue;
      // A name found twice keeps the header met first.
      found.emplace((*it)[1].str(), entry.path());
    }
  }
  return found;
}

std::set<std::string> ClassesDerivingFrom(std::string_view layer, std::string_view basePattern) {
  std::set<std::string> names;
  for (const auto& [name, header] : HeadersOfClassesDerivingFrom(layer, basePattern)) names.insert(name);
  return names;
}

}  // namespace test_support
