#pragma once
// Finds, in the source tree, every class declared as deriving from a given
// base, so that a family test can fail when a class is missing from the
// family's explicit list.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace test_support {

// The classes declared in the headers under `src/<layer>/` (all of `src/`
// when `layer` is empty) as "class|struct Name [final] : ... public <base>",
// the base first or after others, with the header that declares each.
// `basePattern` is a regular expression for the base; declarations on
// comment lines (examples) do not count.
std::map<std::string, std::filesystem::path> HeadersOfClassesDerivingFrom(std::string_view layer,
                                                                          std::string_view basePattern);

// The names of those classes.
std::set<std::string> ClassesDerivingFrom(std::string_view layer, std::string_view basePattern);

// The text of a file.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace test_support
