#pragma once
// Where this checkout's folders are, for tests that read the shipped files
// or the sources. Only the support library's source carries the checkout's
// path, so the other test sources compile the same in every checkout and a
// compiler cache can share their objects.

#include <filesystem>

namespace test_support {

// The checkout's resources/ folder (the shipped data).
std::filesystem::path ShippedResources();

// The checkout's root folder.
std::filesystem::path SourceTree();

}  // namespace test_support
