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
    if (!IsSystemColor(color)) return COLORREF(color & 0xFFFFFF);
    const int index = SystemColorIndex(color);
    // The captions' colours serve the headings on the button face.
    const auto onFace = [index](double contrast) {
        return COLORREF(WithContrast(TColor(GetSysColor(index)), TColor(GetSysColor(COLOR_BTNFACE)), contrast));
    };
    if (index == COLOR_ACTIVECAPTION) return onFace(kHeadingContrast);
    if (index == COLOR_INACTIVECAPTION) return onFace(kShadowContrast);
    return GetSysColor(index);
}

}  // namespace platform::win32
