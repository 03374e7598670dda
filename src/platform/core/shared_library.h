#pragma once
// A system library opened while the program runs rather than when it starts.
// The large libraries that only some runs need (the window's, the network
// client's, each with dozens of libraries of its own) are opened at their
// first use, so a run that never needs them never maps them and starts
// sooner.
//
// An opened library stays open for the life of the process: the objects it
// hands out and its own exit handlers may outlive whoever asked for it.

#include <bit>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// The library is not installed, cannot be loaded, or lacks a function.
// The message names the library (and the function) and the loader's reason.
class SharedLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SharedLibrary {
 public:
  // The library `soname` ("libfoo.so.1"), looked for where the dynamic
  // linker looks for the libraries a program needs, with all its functions
  // bound at once. Opened at the first call for that name; a failed open is
  // tried again at the next. Throws SharedLibraryError. Any thread.
  static const SharedLibrary& Open(const std::string& soname);

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  const std::string& Name() const { return soname_; }

  // The address of the function `name`. Throws SharedLibraryError when the
  // library has none of that name.
  void* Symbol(const char* name) const;

  // Sets `function` to the library's function `name`, of the type the
  // pointer has (the type of the library's own declaration).
  template <typename Function>
    requires std::is_function_v<std::remove_pointer_t<Function>>
  void Bind(const char* name, Function& function) const {
    function = std::bit_cast<Function>(Symbol(name));
  }

 private:
  explicit SharedLibrary(std::string soname);

  std::string soname_;
  void* handle_ = nullptr;
};

}  // namespace platform
