// The program writes no files; Qt and libdbus, left to themselves, would.
#pragma once

#include <QByteArray>

namespace platform::qt {

// Held while QApplication starts. Where the session names no runtime folder
// (XDG_RUNTIME_DIR), Qt looks for one anyway as it starts and, finding
// none, makes one in the temporary folder: here the temporary folder is one
// where nothing can be made, so Qt finds no runtime folder and makes none.
// Where the session names no D-Bus session bus, and none waits in the
// runtime folder, libdbus would start one of its own for the accessibility
// bridge (autolaunch) and note it in the home folder: the process is given
// an address where no bus can ever be instead, so it finds none, as
// without one there is no screen reader to serve. A session bus that is
// there stays the one the bridge uses.
class TNoFilesWhileStarting {
public:
    TNoFilesWhileStarting();
    ~TNoFilesWhileStarting();
    TNoFilesWhileStarting(const TNoFilesWhileStarting&) = delete;
    TNoFilesWhileStarting& operator=(const TNoFilesWhileStarting&) = delete;

private:
    bool FTempChanged = false;
    bool FTempWasSet = false;
    QByteArray FTemp;
};

}  // namespace platform::qt
