// Where the Windows executable's start-up goes: the steps of src/Program.cpp
// timed inside the process, from its creation (the loader and the static
// initialisation of the C++ runtime) to the first paint and the screen
// reader's names after it. One line of milliseconds per run, for
// bench/run-windows.sh:
//   loader  Initialize  form-read  windows  Show  first-paint  names
#include <cstdio>

#include "fMain.h"
#include "platform/Win32Native.h"

using namespace platform;

namespace {

// 100 ns units of the system clock, which the process's creation time uses.
long long Now() {
    FILETIME t;
    GetSystemTimePreciseAsFileTime(&t);
    return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

double Ms(long long from, long long to) { return double(to - from) / 10000.0; }

}  // namespace

int main() {
    const long long entered = Now();
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const long long start = (static_cast<long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;

    Application->Initialize();
    Application->SetTitle("Тест"_cp1251);
    const long long initialized = Now();
    // What Application->CreateForm does, in its two halves.
    fmMain = new TfmMain(Application);
    fmMain->ReadFormResource(TfmMain::ClassName);
    const long long read = Now();
    fmMain->HandleNeeded();
    const long long created_form = Now();
    fmMain->Show();
    const long long shown = Now();
    // The window's own messages up to the first paint, which posts the
    // request for the names (WM_APP + 1) behind itself.
    long long painted = 0, named = 0;
    MSG msg;
    while (!named && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        const bool names = msg.message == WM_APP + 1;
        if (names) painted = Now();
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (names) named = Now();
    }
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", Ms(start, entered), Ms(entered, initialized),
                Ms(initialized, read), Ms(read, created_form), Ms(created_form, shown), Ms(shown, painted),
                Ms(painted, named));
    delete fmMain;
    fmMain = nullptr;
    return 0;
}
