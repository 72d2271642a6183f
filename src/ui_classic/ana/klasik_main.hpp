// The classic program: the main window on the main thread and Tk's event
// loop until the window is closed. The launcher's road when the Qt
// interface cannot start.
#pragma once

namespace redav::klasik {

// Opens a display, sets the window icon ("tarvindal_redav.png" beside the
// program, when there), builds the main window, schedules the opening of
// the first command-line argument and runs the event loop. Returns 0 when
// the window was closed, 2 when no display could be opened (the reason on
// standard error).
int klasik_main(int argc, char** argv);

}  // namespace redav::klasik
