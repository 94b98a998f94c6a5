#include "Win32Text.h"

namespace platform::win32 {

namespace {
constexpr UINT kCodePage = 1251;

[[noreturn]] void ConversionFailed(const char* direction) {
    throw Exception(AnsiString("text conversion ") + direction + " code page 1251 failed (error " +
                    std::to_string(GetLastError()) + ")");
}
}  // namespace

std::wstring ToWide(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int n = MultiByteToWideChar(kCodePage, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    if (n <= 0) ConversionFailed("from");
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(kCodePage, 0, ansi.data(), int(ansi.size()), wide.data(), n);
    return wide;
}

AnsiString FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(kCodePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) ConversionFailed("to");
    AnsiString ansi(std::size_t(n), '\0');
    WideCharToMultiByte(kCodePage, 0, wide.data(), int(wide.size()), ansi.data(), n, nullptr, nullptr);
    return ansi;
}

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
