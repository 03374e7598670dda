#pragma once
// An X server of its own for a test that opens windows: Xvfb started on a
// display number it picks itself (so copies of the suite running at once
// never meet), DISPLAY pointed at it while the object lives, the server
// stopped at the end. When Xvfb is not installed, Available() is false and
// Why() says so, for the test to skip with.

#include <string>
#include <sys/types.h>

namespace frontend::testing {

class XvfbDisplay {
 public:
  explicit XvfbDisplay(int width = 1080, int height = 1920);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool Available() const { return pid_ > 0; }
  const std::string& Why() const { return why_; }
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string why_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace frontend::testing
