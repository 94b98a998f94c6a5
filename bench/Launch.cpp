// Starts a program under the X display, closes its window the moment it
// maps, as a window manager's close button would (WM_DELETE_WINDOW), and
// reports the wall time from start to exit and what the kernel counted for
// the process: peak resident memory and CPU time.
//
//   bench-launch RUNS PROGRAM...    one line per run:
//   <ms to map> <ms to exit> <peak KiB> <cpu ms> <exit code>
//
// The map comes with its Expose; the close message is sent after both, so
// the program paints its first frame before it sees the close.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench-launch: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSync(display, False);

    const int runs = std::atoi(argv[1]);
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
        // The first top-level window the program maps (no window manager:
        // its windows are children of the root).
        Window mapped = 0;
        while (!mapped) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) mapped = e.xmap.window;
        }
        const auto shown = std::chrono::steady_clock::now();
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = mapped;
        close.xclient.message_type = protocols;
        close.xclient.format = 32;
        close.xclient.data.l[0] = long(deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, mapped, False, NoEventMask, &close);
        XFlush(display);

        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const auto ended = std::chrono::steady_clock::now();
        // Drain what the program's windows left in the queue.
        XSync(display, False);
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
        }
        const double cpu = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 +
                           usage.ru_stime.tv_usec / 1e3;
        std::printf("%.1f %.1f %ld %.1f %d\n", Ms(start, shown), Ms(start, ended), usage.ru_maxrss, cpu,
                    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
