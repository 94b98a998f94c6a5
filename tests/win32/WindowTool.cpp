// Reads and presses the windows of other programs in the same wine prefix,
// for tests that drive a wizard as a user would:
//   window-tool list        every visible top-level window and its visible
//                           controls, one per line, UTF-8:
//                           "window<TAB>ENABLED<TAB>TITLE", then
//                           "<TAB>ID<TAB>CLASS<TAB>TEXT"
//   window-tool press ID    clicks the control ID of the enabled visible
//                           top-level window that has one (a modal box
//                           disables its owner, so the box is the one)
// Exit code 0, or 1 when there was nothing to press.
#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// A window's text, also for controls of another process (WM_GETTEXT is
// marshalled, GetWindowText is not).
std::wstring TextOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(size_t(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
    text.resize(wcslen(text.c_str()));
    // One line per control: its line breaks as spaces.
    for (auto& c : text)
        if (c == L'\r' || c == L'\n' || c == L'\t') c = L' ';
    return text;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        LPARAM(&windows));
    return windows;
}

std::vector<HWND> Controls(HWND parent) {
    std::vector<HWND> controls;
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        LPARAM(&controls));
    return controls;
}

// One line of fields, tab-separated.
void Print(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) line += '\t';
        line += field;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

int List() {
    for (HWND window : TopLevelWindows()) {
        Print({"window", IsWindowEnabled(window) ? "1" : "0", Utf8(TextOf(window))});
        for (HWND control : Controls(window)) {
            wchar_t name[64] = {};
            GetClassNameW(control, name, 64);
            Print({"", std::to_string(GetDlgCtrlID(control)), Utf8(name), Utf8(TextOf(control))});
        }
    }
    return 0;
}

int Press(int id) {
    for (HWND window : TopLevelWindows()) {
        if (!IsWindowEnabled(window)) continue;
        HWND control = GetDlgItem(window, id);
        if (!control || !IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
        // Posted as the dialog manager does for a click, so that a modal box
        // that the press opens does not hold this tool.
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control));
        return 0;
    }
    std::fprintf(stderr, "window-tool: no enabled window has an enabled control %d\n", id);
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"list") return List();
    if (argc == 3 && std::wstring(argv[1]) == L"press") return Press(_wtoi(argv[2]));
    std::fprintf(stderr, "usage: window-tool list | press ID\n");
    return 2;
}
