/*
 * Starts an Xvfb process, learns its display number through a pipe and points DISPLAY at it. The
 * constructor leaves a reason in why_ and pid_ at -1 when a step fails, and the destructor then
 * does nothing. Otherwise the destructor stops the server and puts DISPLAY back as it was.
 */
#include "frontend/support/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace frontend::testing {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 20000;

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
  if (!std::filesystem::exists(kXvfb)) {
    why_ = "Xvfb is not installed (scripts/setup.sh installs it); the window is not tested";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "no pipe for Xvfb";
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_RDWR);
    // The standard streams go to /dev/null, so the server's messages do not mix with the test
    // output.
    dup2(devnull, STDIN_FILENO);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    // -displayfd: the server picks a free display and writes its number here.
    execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit ends the child without running the exit handlers it
    // copied from the test process.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies early ends the read at once instead of
  // after the timeout.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    why_ = "Xvfb cannot be started";
    return;
  }
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  while (poll(&wait, 1, kStartTimeoutMs) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    why_ = "Xvfb did not report its display";
    return;
  }
  // Set only once a number has arrived, so a positive pid_ means that name_ is valid too.
  pid_ = pid;
  name_ = ":" + number;
  if (const char* previous = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = previous;
  }
  setenv("DISPLAY", name_.c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (hadDisplay_) {
    setenv("DISPLAY", previousDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace frontend::testing
