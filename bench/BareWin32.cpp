// The baseline for the Windows executable: the same window built directly
// in code with plain Win32 controls, no form reader, resources or layer.
// To break the program's start-up down, the baseline can take on its steps
// one by one, named on the command line:
//   com       enters a COM apartment before the window is shown
//   annotate  also names the controls through the annotation service
//   late      does both only after the first paint, as the program does
//   steps     prints where its start-up went, as bench/StartupSteps.cpp
//             does for the program, and ends
#include <windows.h>

// The two identifiers it needs defined here, not the system's whole table.
#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

bool Asked(const wchar_t* word) {
    for (int i = 1; i < __argc; ++i)
        if (std::wcscmp(__wargv[i], word) == 0) return true;
    return false;
}

template <class F>
F Function(HMODULE library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// What the program's accessibility support costs: the COM library loaded at
// run time as the program does, the apartment, the service, one name for
// each control.
HMODULE ole32 = nullptr;
void Annotate(HWND window) {
    if (!Asked(L"com") && !Asked(L"annotate")) return;
    ole32 = LoadLibraryW(L"ole32.dll");
    if (!ole32) return;
    Function<decltype(&CoInitialize)>(ole32, "CoInitialize")(nullptr);
    if (!Asked(L"annotate")) return;
    IAccPropServices* services = nullptr;
    if (FAILED(Function<decltype(&CoCreateInstance)>(ole32, "CoCreateInstance")(
            CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void**>(&services))))
        return;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        services->SetHwndPropStr(child, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, L"\u041e\u0442\u0432\u0435\u0442");
    services->Release();
}

// 100 ns units of the system clock, which the process's creation time uses.
long long Now() {
    FILETIME t;
    GetSystemTimePreciseAsFileTime(&t);
    return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

double Ms(long long from, long long to) { return double(to - from) / 10000.0; }

HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h,
           HFONT font) {
    HWND child = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, WPARAM(font), FALSE);
    return child;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const long long entered = Now();
    SetProcessDPIAware();
    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"BareWin32";
    RegisterClassW(&wc);

    const long long registered = Now();

    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_POPUP;
    RECT frame{0, 0, 472, 314};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, wc.lpszClassName, L"\u0422\u0435\u0441\u0442", style,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                  instance, nullptr);
    HFONT normal = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    HFONT bold = CreateFontW(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    HFONT small = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    Child(window, L"STATIC", L"\u041a\u0430\u043a \u0432\u044b \u043e\u0442\u0432\u0435\u0447\u0430\u0435\u0442\u0435?",
          SS_CENTER, 16, 16, 435, 30, bold);
    Child(window, L"STATIC", L"\u0412\u0432\u0435\u0434\u0435\u043d\u0438\u0435", SS_CENTER, 16, 56, 437, 209,
          normal);
    for (int i = 0; i < 3; ++i) {
        Child(window, L"BUTTON", L"", BS_RADIOBUTTON | WS_TABSTOP, 24, 96 + 56 * i, 20, 20, normal);
        Child(window, L"STATIC", L"\u041e\u0442\u0432\u0435\u0442", 0, 44, 96 + 56 * i, 401, 48, normal);
    }
    Child(window, L"BUTTON", L"&\u0421\u0442\u0430\u0440\u0442", BS_DEFPUSHBUTTON | WS_TABSTOP, 389, 281, 75, 25,
          small);
    const bool late = Asked(L"late");
    if (!late) Annotate(window);
    const long long created = Now();
    ShowWindow(window, show);
    const long long shown = Now();
    UpdateWindow(window);
    const long long painted = Now();
    if (late) Annotate(window);
    if (Asked(L"steps")) {
        // The same columns as the program's; the baseline reads no form
        // and gives no names.
        FILETIME start, exited, kernel, user;
        GetProcessTimes(GetCurrentProcess(), &start, &exited, &kernel, &user);
        const long long begun = (static_cast<long long>(start.dwHighDateTime) << 32) | start.dwLowDateTime;
        std::printf("%.1f %.1f 0 %.1f %.1f %.1f 0\n", Ms(begun, entered), Ms(entered, registered),
                    Ms(registered, created), Ms(created, shown), Ms(shown, painted));
        return 0;
    }

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    DeleteObject(normal);
    DeleteObject(bold);
    DeleteObject(small);
    if (ole32) Function<decltype(&CoUninitialize)>(ole32, "CoUninitialize")();
    return 0;
}
