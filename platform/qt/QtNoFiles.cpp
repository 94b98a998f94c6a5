#include "QtNoFiles.h"

#include <QtGlobal>
#include <sys/stat.h>

namespace platform::qt {

namespace {

// A folder below a device: nothing can ever be made in it, by anyone.
constexpr char kNowhere[] = "/dev/null";

bool IsSocket(const QByteArray& path) {
    struct stat s {};
    return stat(path.constData(), &s) == 0 && S_ISSOCK(s.st_mode);
}

// libdbus takes the session bus from DBUS_SESSION_BUS_ADDRESS, else from
// the runtime folder's "bus", else it starts one (which needs DISPLAY).
void NoBusOfItsOwn() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsSocket(runtime + "/bus")) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + kNowhere);
}

}  // namespace

TNoFilesWhileStarting::TNoFilesWhileStarting() {
    NoBusOfItsOwn();
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    FTempWasSet = qEnvironmentVariableIsSet("TMPDIR");
    FTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", kNowhere);
    FTempChanged = true;
}

TNoFilesWhileStarting::~TNoFilesWhileStarting() {
    if (!FTempChanged) return;
    if (FTempWasSet)
        qputenv("TMPDIR", FTemp);
    else
        qunsetenv("TMPDIR");
}

}  // namespace platform::qt
