#include "app/console_output.h"

#include <cstdio>
#include <unistd.h>

#include "frontend/text/rich_text.h"

namespace app {

void ShowLogOnTerminal() {
  const bool ansi = isatty(STDOUT_FILENO) != 0;
  platform::LogConsole::Instance().SetObserver([ansi](const platform::LogEntry& entry) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: ", "exception: "};
    const std::string text = frontend::RenderColorTags(entry.text, ansi);
    std::fprintf(stdout, "%s%s\n", kPrefix[static_cast<int>(entry.kind)], text.c_str());
    std::fflush(stdout);
  });
}

}  // namespace app
