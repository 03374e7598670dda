#include "platform/core/shared_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <utility>

namespace platform {

const SharedLibrary& SharedLibrary::Open(const std::string& soname) {
  // Never destroyed: a worker may open a library while the process exits
  // (its first request), after the exit has destroyed the static objects.
  static auto* const mutex = new std::mutex;
  static auto* const opened = new std::map<std::string, std::unique_ptr<SharedLibrary>>;
  const std::lock_guard lock(*mutex);
  std::unique_ptr<SharedLibrary>& library = (*opened)[soname];
  if (!library) library.reset(new SharedLibrary(soname));
  return *library;
}

SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
  // Bound at once, so that a missing function of the library shows here and
  // not as a crash halfway through some later call.
  handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    throw SharedLibraryError("the library " + soname_ + " cannot be loaded (" + (why ? why : "no reason given") +
                             ")");
  }
}

void* SharedLibrary::Symbol(const char* name) const {
  dlerror();  // clears an earlier error
  void* address = dlsym(handle_, name);
  if (!address) {
    const char* why = dlerror();
    throw SharedLibraryError("the library " + soname_ + " has no function " + name +
                             (why ? std::string(" (") + why + ")" : std::string()));
  }
  return address;
}

}  // namespace platform
