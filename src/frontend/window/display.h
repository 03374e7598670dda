#pragma once
// Whether a window can be opened here (a display and a video driver that
// reach it), asked before choosing between the window and the terminal.

namespace frontend {

bool DisplayAvailable();

}  // namespace frontend
