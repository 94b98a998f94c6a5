#include "QtDisplay.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::qt {

namespace {

// Set once the process has begun to exit: a lost connection found then has
// been reported already (Qt's own line), or does not matter any more.
std::atomic<bool> exiting{false};

// Xlib calls this when a request finds the connection gone, and ends the
// process if it returns. Its default and Qt's print three lines between
// them; the drawing is over, so nothing is left to tear down either.
int DisplayLost(Display*) {
    if (!exiting) std::fputs("rudeness-test: the connection to the display broke (X11 I/O error)\n", stderr);
    std::_Exit(1);
}

}  // namespace

void EndWhenTheDisplayGoes() {
    // Qt notices a broken connection in its event reader too; it says so in
    // one line and exits with 1 itself.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    XSetIOErrorHandler(DisplayLost);
    static const bool registered = std::atexit([] { exiting = true; }) == 0;
    (void)registered;
}

}  // namespace platform::qt
