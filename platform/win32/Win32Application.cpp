// The application's Win32 side: window classes, the message loop with its
// idle processing, message boxes, the screen's density, the COM apartment
// that the accessibility annotations need, and the mutex that says the
// program runs.
#include "Win32Accessible.h"
#include "Win32Handles.h"
#include "Win32Peer.h"
#include "Win32Text.h"

namespace platform::win32 {

namespace {

// A mutex that the application holds while it runs, so that the installer
// and the uninstaller (packaging/windows) can tell that the program is in
// use before they touch its files. Others may open it; nobody waits on it.
constexpr const wchar_t* kRunningMutex = L"RudenessTestRunning";

// A registered window class, unregistered when the application goes.
class TWindowClass {
public:
    TWindowClass(const wchar_t* name, HBRUSH background) : FName(name) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &TWin32Peer::Proc;
        wc.hInstance = Instance();
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        if (!RegisterClassExW(&wc))
            throw Exception("cannot register the window class (error " + std::to_string(GetLastError()) + ")");
    }
    TWindowClass(const TWindowClass&) = delete;
    TWindowClass& operator=(const TWindowClass&) = delete;
    ~TWindowClass() { UnregisterClassW(FName, Instance()); }

private:
    const wchar_t* FName;
};

// The module carries no manifest: the process says itself that it scales
// its windows, so the system does not stretch them as bitmaps. Aware of each
// monitor's density where the system knows that (Windows 10 1607 on: the
// form gets WM_DPICHANGED), else of the system's; the core scales the form
// by the density it then sees.
void BecomeDpiAware() {
    using TSetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto set = reinterpret_cast<TSetContext>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    // Version 2 also scales the frame and the system's controls (1703 on).
    if (set && (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) || set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)))
        return;
    SetProcessDPIAware();
}

class TWin32Application final : public TApplicationPeer {
public:
    explicit TWin32Application(TApplication& application) : FApplication(application) { BecomeDpiAware(); }

    void Run() override {
        FQuit = false;
        MSG msg;
        while (!FQuit) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) return;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
                if (FQuit) return;
            }
            // The queue is empty: update, then sleep until input arrives.
            FApplication.Idle();
            if (FQuit) return;
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }

    // Ends a running loop once the handler that asked has returned; outside
    // a loop the next Run starts afresh.
    void Quit() override { FQuit = true; }

    void SetTitle(std::string_view) override {
        // The main window's own caption names its taskbar button; the core
        // keeps the title for the captions of its message boxes.
    }

    int MessageBox(std::string_view text, std::string_view caption, int flags) override {
        HWND owner = GetActiveWindow();
        if (owner && GetWindowThreadProcessId(owner, nullptr) != GetCurrentThreadId()) owner = nullptr;
        if (!owner && FApplication.MainForm()) owner = TWin32Peer::HandleOf(FApplication.MainForm());
        if (owner && !IsWindowVisible(owner)) owner = nullptr;
        const int result = MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), UINT(flags));
        if (result == 0) throw Exception("cannot show a message box (error " + std::to_string(GetLastError()) + ")");
        return result;
    }

    int ScreenPixelsPerInch() override {
        const TScreenDC dc;
        return GetDeviceCaps(dc.Get(), LOGPIXELSY);
    }

    int DoubleClickTime() override { return int(GetDoubleClickTime()); }

private:
    TApplication& FApplication;
    // With the apartment it enters once the main window has been painted.
    TAccessibility FAccessibility;
    // The peers paint their own background.
    TWindowClass FFormClass{kFormClass, nullptr};
    TWindowClass FPanelClass{kPanelClass, nullptr};
    bool FQuit = false;
    // Held until the process ends. Without it the program runs all the
    // same; only the installer cannot see it, so a failure is no error.
    TKernelHandle FRunning{CreateMutexW(nullptr, FALSE, kRunningMutex)};
};

}  // namespace

}  // namespace platform::win32

namespace platform {

std::unique_ptr<TApplicationPeer> backend::CreateApplicationPeer(TApplication& application) {
    return std::make_unique<win32::TWin32Application>(application);
}

}  // namespace platform
