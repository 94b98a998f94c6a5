/*
 * Converts between code page 1251, one byte per character, and UTF-8 or UTF-16. FromUtf8 is strict
 * and gives nullopt for the whole text at the first thing it cannot convert, while FromUtf16 puts
 * '?' in that place and goes on.
 */
#include "platform/Cp1251.h"

namespace platform::cp1251 {

std::optional<AnsiString> FromUtf8(std::string_view utf8) {
    AnsiString out;
    // A character takes at least one byte in UTF-8, so the input size is enough.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextUtf8(utf8, pos);
        if (!cp) return std::nullopt;
        const auto b = FromUnicode(*cp);
        if (!b) return std::nullopt;
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

// Written through a buffer sized once, not byte by byte: in the web build
// every call that may throw costs a trip through JavaScript.
std::string ToUtf8(std::string_view ansi) {
    // Three bytes are the most one 16-bit unit needs; the string is cut to length at the end.
    // U+20AC becomes E2 82 AC.
    std::string out(ansi.size() * 3, '\0');
    char* p = out.data();
    for (const char c : ansi) {
        const char16_t u = ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            *p++ = char(u);
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::u16string ToUtf16(std::string_view ansi) {
    std::u16string out;
    out.reserve(ansi.size());
    for (const char c : ansi) out.push_back(ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

AnsiString FromUtf16(std::u16string_view text) {
    AnsiString out;
    out.reserve(text.size());
    for (const char16_t u : text) {
        const auto b = FromUnicode(u);
        out.push_back(b ? static_cast<char>(*b) : '?');
    }
    return out;
}

}  // namespace platform::cp1251
