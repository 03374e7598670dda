/*
 * Turns two path macros of the build into filesystem paths.
 */
#include "support/source_tree.h"

namespace test_support {

std::filesystem::path ShippedResources() { return ZEPHLY_RESOURCES_DIR; }

std::filesystem::path SourceTree() { return ZEPHLY_SOURCE_DIR; }

}  // namespace test_support
