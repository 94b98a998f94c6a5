// Code page 1251, the 8-bit encoding of every text inside the program.
// Conversion happens only at the edges: at compile time for literals
// (_cp1251), at build time for resources, and where a backend hands text
// to the toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// 8-bit text in code page 1251.
using AnsiString = std::string;

namespace cp1251 {

// Unicode code points of the bytes 0x80..0xFF. 0x98 is unassigned; it maps
// to U+0098 as Windows does, so every byte round-trips.
inline constexpr std::array<char16_t, 128> kHighHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411,
    0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432,
    0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D,
    0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448,
    0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

constexpr char16_t ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

// The byte for a code point, or nothing when code page 1251 cannot hold it.
constexpr std::optional<unsigned char> FromUnicode(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; nothing when the
// bytes there are not well-formed UTF-8: a stray or missing continuation
// byte, a longer form than the code point needs (C0 AF would smuggle in a
// '/'), a surrogate, or a code point past U+10FFFF.
constexpr std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const int extra = lead < 0x80 ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    if (extra < 0) return std::nullopt;
    char32_t cp = extra == 0 ? lead : (lead & (0x7F >> (extra + 1)));
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    pos += extra + 1;
    return cp;
}

// UTF-8 to code page 1251; nothing when a character has no byte there or the
// input is not UTF-8.
std::optional<AnsiString> FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view ansi);
std::u16string ToUtf16(std::string_view ansi);
// Characters outside code page 1251 become '?', as a lossy system conversion would.
AnsiString FromUtf16(std::u16string_view text);

}  // namespace cp1251

// A string literal usable as a template argument, for _cp1251.
template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

namespace detail {

template <std::size_t N>
struct Cp1251Text {
    char bytes[N]{};
    std::size_t size = 0;
};

// Runs at compile time only: a throw here is a compile error naming this
// function, which is how an unencodable character fails the build.
template <Utf8Literal S>
consteval auto EncodeLiteral() {
    constexpr std::size_t n = sizeof(S.chars);
    Cp1251Text<n> out;
    const std::string_view text(S.chars, n - 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto cp = cp1251::NextUtf8(text, pos);
        if (!cp) throw "literal is not well-formed UTF-8";
        const auto b = cp1251::FromUnicode(*cp);
        if (!b) throw "literal holds a character that code page 1251 cannot encode";
        out.bytes[out.size++] = static_cast<char>(*b);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = EncodeLiteral<S>();

}  // namespace detail

// "Текст"_cp1251: the literal's code page 1251 bytes, converted at compile time.
template <Utf8Literal S>
constexpr std::string_view operator""_cp1251() {
    return {detail::kEncoded<S>.bytes, detail::kEncoded<S>.size};
}

}  // namespace platform
