/*
 * Opens system libraries by name at run time, binds functions from them to typed pointers, and
 * checks the errors for a library or function that is missing. The names used are those of the GNU
 * C library on Linux.
 */
#include "platform/core/shared_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(SharedLibraryTest, OpensALibraryOnceAndBindsItsFunctionsByTheirDeclaredType) {
  const platform::SharedLibrary& math = platform::SharedLibrary::Open("libm.so.6");
  // The same name gives the same object, not a second one.
  EXPECT_EQ(&math, &platform::SharedLibrary::Open("libm.so.6"));
  EXPECT_EQ(math.Name(), "libm.so.6");
  // Bind takes the signature from the pointer's type; the C symbol itself carries none to check it
  // against.
  double (*cosine)(double) = nullptr;
  math.Bind("cos", cosine);
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  // A function with a variable argument list binds the same way.
  int (*print)(char*, std::size_t, const char*, ...) = nullptr;
  platform::SharedLibrary::Open("libc.so.6").Bind("snprintf", print);
  char text[16] = {};
  print(text, sizeof text, "%d-%s", 7, "x");
  EXPECT_STREQ(text, "7-x");
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsAnErrorNamingIt) {
  try {
    platform::SharedLibrary::Open("libzephly-not-installed.so.1");
    FAIL() << "a missing library opened";
  } catch (const platform::SharedLibraryError& e) {
    // Matched only up to the bracket, so the detail that follows is free to vary.
    EXPECT_NE(std::string(e.what()).find("the library libzephly-not-installed.so.1 cannot be loaded ("),
              std::string::npos)
        << e.what();
  }
  // Asked again, it is looked for again and still missing.
  EXPECT_THROW(platform::SharedLibrary::Open("libzephly-not-installed.so.1"), platform::SharedLibraryError);

  const platform::SharedLibrary& math = platform::SharedLibrary::Open("libm.so.6");
  double (*missing)(double) = nullptr;
  try {
    math.Bind("zephly_no_such_function", missing);
    FAIL() << "a missing function bound";
  } catch (const platform::SharedLibraryError& e) {
    EXPECT_NE(std::string(e.what()).find("the library libm.so.6 has no function zephly_no_such_function"),
              std::string::npos)
        << e.what();
  }
  // A failed bind leaves the pointer null, so a caller can still tell that it has no function.
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
