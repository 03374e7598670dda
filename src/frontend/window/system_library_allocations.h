#pragma once
// The display libraries keep small allocations of their own for the life of
// the process (the desktop bus connection, driver tables of libraries they
// load and unload again). They are not ours to free; under the leak checker
// the calls that make them run inside this scope, so that what they keep is
// not reported as our leak. Without the sanitizer it does nothing.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace frontend {

class SystemLibraryAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  SystemLibraryAllocations() { __lsan_disable(); }
  ~SystemLibraryAllocations() { __lsan_enable(); }
#else
  // Not trivial, so that a scope holding one is not taken for unused.
  SystemLibraryAllocations() {}  // NOLINT(modernize-use-equals-default)
  ~SystemLibraryAllocations() {}  // NOLINT(modernize-use-equals-default)
#endif
  SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
  SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

}  // namespace frontend
