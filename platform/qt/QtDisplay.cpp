#include "QtDisplay.h"

#include <QGuiApplication>
#include <QStringList>
#include <X11/Xlib.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform::qt {

namespace {

// Qt's messages go to the handler that was there before.
QtMessageHandler passOn = nullptr;
void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The displays by the names the environment gives them.
QString XDisplay() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return QStringLiteral("an X display (DISPLAY is not set)");
    const QString name = qEnvironmentVariable("DISPLAY");
    if (name.isEmpty()) return QStringLiteral("an X display (DISPLAY is empty)");
    return QStringLiteral("the X display \"%1\"").arg(name);
}
QString WaylandName() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
}
QString WaylandDisplay() { return QStringLiteral("the Wayland display \"%1\"").arg(WaylandName()); }

// The displays Qt tries, in its order: those QT_QPA_PLATFORM names, or else
// a Wayland compositor where the session names one, then X. Empty for a
// platform of another kind.
QStringList DisplaysTried() {
    QStringList tried;
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList platforms =
        chosen.isEmpty() ? QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")} : chosen.split(u';');
    for (const QString& platform : platforms) {
        const QString base = platform.section(u':', 0, 0);
        if (base == QLatin1String("xcb")) {
            tried << XDisplay();
        } else if (base == QLatin1String("wayland") || base.startsWith(QLatin1String("wayland-"))) {
            if (!chosen.isEmpty() || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
                tried << WaylandDisplay();
        } else {
            return {};
        }
    }
    return tried;
}

// While QApplication starts. Qt gives up through qFatal, after what its
// platform plugins said of the cause.
bool starting = false;
QString firstMessage;

void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!starting) return PassOn(type, context, message);
    if (type != QtFatalMsg) {
        if (firstMessage.isEmpty()) firstMessage = message.section(u'\n', 0, 0);
        return;
    }
    const QStringList tried = DisplaysTried();
    const QString cause = tried.isEmpty() ? (firstMessage.isEmpty() ? message.section(u'\n', 0, 0) : firstMessage)
                                          : QStringLiteral("cannot reach ") + tried.join(QStringLiteral(" or "));
    std::fprintf(stderr, "rudeness-test: cannot open a window: %s\n", cause.toLocal8Bit().constData());
    std::_Exit(1);
}

// Once running: the line to say when the connection breaks, made while
// nothing is broken yet, and how to tell that it is.
std::string lostLine;
xcb_connection_t* xConnection = nullptr;
std::string waylandSocket;
// Set once the process has begun to exit: a connection found closed then
// does not matter any more.
std::atomic<bool> exiting{false};

// Qt's event thread and the main thread may both find the connection
// broken at once: the first to come says it and ends the process, the other
// waits for that end.
std::atomic_flag told;

[[noreturn]] void SayLost() {
    if (told.test_and_set())
        for (;;) pause();
    if (!exiting) std::fputs(lostLine.c_str(), stderr);
    std::_Exit(1);
}

// Whether the compositor still takes connections on its socket.
bool CompositorAnswers() {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, waylandSocket.c_str(), sizeof address.sun_path - 1);
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

bool Lost() {
    if (xConnection) return xcb_connection_has_error(xConnection) != 0;
    if (!waylandSocket.empty()) return !CompositorAnswers();
    return false;
}

// Qt says in its own words that the connection broke, and exits; the
// program says it in its own, once, instead. Other messages go on.
void RunningMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && Lost()) SayLost();
    PassOn(type, context, message);
}

// Xlib calls this when a request finds the connection gone, and ends the
// process if it returns.
int XConnectionLost(Display*) { SayLost(); }

}  // namespace

void WatchTheStart() {
    // A request written to a display that has just gone would otherwise
    // kill the program with SIGPIPE before anything notices the end of
    // the connection; ignored, the write fails and the loss is told.
    std::signal(SIGPIPE, SIG_IGN);
    passOn = qInstallMessageHandler(StartMessages);
    starting = true;
}

void ReleaseTheStart() { starting = false; }

void EndWhenTheDisplayGoes() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11) return;
        xConnection = x11->connection();
        const char* name = DisplayString(x11->display());
        lostLine = std::string("rudeness-test: the connection to the X display \"") + (name ? name : "") + "\" broke\n";
        XSetIOErrorHandler(XConnectionLost);
    } else if (platform == QLatin1String("wayland")) {
        const QString name = WaylandName();
        waylandSocket = (name.startsWith(u'/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name)
                            .toLocal8Bit()
                            .toStdString();
        lostLine = "rudeness-test: the connection to " + WaylandDisplay().toLocal8Bit().toStdString() + " broke\n";
    } else {
        return;
    }
    qInstallMessageHandler(RunningMessages);
    static const bool registered = std::atexit([] { exiting = true; }) == 0;
    (void)registered;
}

}  // namespace platform::qt
