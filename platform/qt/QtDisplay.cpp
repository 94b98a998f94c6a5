#include "QtDisplay.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

namespace platform::qt {

namespace {

// Xlib calls this when a request finds the connection gone, and ends the
// process if it returns. Its default and Qt's print three lines between
// them; the drawing is over, so nothing is left to tear down either.
int DisplayLost(Display*) {
    std::fputs("rudeness-test: the connection to the display broke (X11 I/O error)\n", stderr);
    std::_Exit(1);
}

}  // namespace

void EndWhenTheDisplayGoes() {
    // Qt notices a broken connection in its event reader too; it says so in
    // one line and exits with 1 itself.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) XSetIOErrorHandler(DisplayLost);
}

}  // namespace platform::qt
