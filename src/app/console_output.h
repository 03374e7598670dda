#pragma once
// Shows the engine's log on the terminal: colour tags become terminal
// colours when the output is a terminal, and are dropped otherwise.

#include "platform/core/log_console.h"

namespace app {

// Starts printing every log entry to standard output.
void ShowLogOnTerminal();

}  // namespace app
