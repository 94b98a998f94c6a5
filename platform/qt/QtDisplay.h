// What the program says when it cannot reach its display, or loses it.
#pragma once

namespace platform::qt {

// Before QApplication starts: what Qt says while it starts is held back, and
// a display it cannot reach ends the program with one line of its own that
// names the displays tried, and exit code 1 (Qt would abort). The end of
// the start (ReleaseTheStart) lets Qt's messages through again. From here
// on SIGPIPE is ignored: a write to a display that has gone fails instead
// of killing the program.
void WatchTheStart();
void ReleaseTheStart();

// Once QApplication exists: a connection to the display that breaks, on
// X11 or Wayland, ends the program with one line naming the display and
// exit code 1, whichever part of Qt or Xlib notices it first.
void EndWhenTheDisplayGoes();

}  // namespace platform::qt
