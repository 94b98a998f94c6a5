#include "Win32Text.h"

namespace platform::win32 {

// wchar_t is Windows' UTF-16 code unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring ToWide(std::string_view ansi) {
    const std::u16string utf16 = cp1251::ToUtf16(ansi);
    return std::wstring(utf16.begin(), utf16.end());
}

AnsiString FromWide(std::wstring_view wide) { return cp1251::FromUtf16(std::u16string(wide.begin(), wide.end())); }

COLORREF ToColorRef(TColor color) {
    if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
    return COLORREF(color & 0xFFFFFF);
}

}  // namespace platform::win32
