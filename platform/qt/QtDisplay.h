// What happens when the connection to the display breaks.
#pragma once

namespace platform::qt {

// On X11: a lost connection ends the program with one line on stderr and
// exit code 1. Once QApplication exists; elsewhere it does nothing.
void EndWhenTheDisplayGoes();

}  // namespace platform::qt
