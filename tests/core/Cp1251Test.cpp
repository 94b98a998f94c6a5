/*
 * Checks the conversions between code page 1251 and Unicode with sample strings, a round trip of
 * all 256 bytes, input that has no encoding, and a literal converted by the compiler. Outside
 * Windows, iconv serves as an independent reference for the upper half of the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Cp1251.h"

#ifndef _WIN32
#include <iconv.h>
#endif

using namespace platform;

namespace {

struct TSample {
    const char* Name;
    std::string Utf8;
    std::string Ansi;
};

const TSample kSamples[] = {
    {"ascii", "Tab\tand CR LF\r\n", "Tab\tand CR LF\r\n"},
    {"cyrillic", "Тест", "\xD2\xE5\xF1\xF2"},
    {"yo", "Ёё", "\xA8\xB8"},
    {"quotes_dash_ellipsis", "«—…»", "\xAB\x97\x85\xBB"},
    {"ukrainian", "Ґї", "\xA5\xBF"},
};

TEST(Cp1251, ConvertsBothWays) {
    for (const TSample& s : kSamples) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(cp1251::FromUtf8(s.Utf8), s.Ansi);
        EXPECT_EQ(cp1251::ToUtf8(s.Ansi), s.Utf8);
    }
}

TEST(Cp1251, EveryByteRoundTripsThroughUtf16) {
    std::string all;
    // The counter is an int because an unsigned char could never reach 256 and end the loop. The
    // string includes NUL and 0x98, so an embedded zero must not cut it short and the unassigned
    // byte must survive too.
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    EXPECT_EQ(cp1251::FromUtf16(cp1251::ToUtf16(all)), all);
    EXPECT_EQ(cp1251::FromUtf8(cp1251::ToUtf8(all)), all);
}

TEST(Cp1251, RejectsWhatItCannotHold) {
    const char* bad[] = {"日本", "ẞ", "😀", "\xD0", "\xFF\xFE"};  // CJK, beyond, astral, truncated, not UTF-8
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(cp1251::FromUtf8(text).has_value());
    }
    // From UTF-16 the unencodable character becomes a question mark, whereas FromUtf8 gives no
    // value at all.
    EXPECT_EQ(cp1251::FromUtf16(u"a日b"), "a?b");
}

TEST(Cp1251, LiteralsConvertAtCompileTime) {
    constexpr std::string_view title = "Князь Мышкин"_cp1251;
    // Eleven letters and a space take one byte each here; in UTF-8 they would take 23.
    static_assert(title.size() == 12);
    EXPECT_EQ(AnsiString(title), cp1251::FromUtf8("Князь Мышкин"));
}

#ifndef _WIN32
// The table against the system's own codec. The resource compiler and the
// program share the table, so two letters swapped in it would cancel out
// in every other test.
TEST(Cp1251, TheUpperHalfMatchesTheSystemsCodec) {
    // Naming the byte order keeps a byte order mark out of the output, which the size check below
    // relies on.
    const std::unique_ptr<void, int (*)(iconv_t)> codec(iconv_open("UTF-16LE", "CP1251"), iconv_close);
    ASSERT_NE(codec.get(), reinterpret_cast<iconv_t>(-1));
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        char in = char(byte);
        unsigned char out[4] = {};
        char* from = &in;
        char* to = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        if (iconv(codec.get(), &from, &inLeft, &to, &outLeft) == std::size_t(-1)) {
            // The one byte the code page leaves unassigned.
            EXPECT_EQ(byte, 0x98);
            // Puts the codec back in its initial state, so the failure cannot affect the next
            // byte.
            iconv(codec.get(), nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        ASSERT_EQ(outLeft, 2u);
        // The low byte comes first: 0xC0 yields 0x10 and 0x04, which combine to 0x0410.
        EXPECT_EQ(int(cp1251::ToUnicode(static_cast<unsigned char>(byte))), out[0] | out[1] << 8);
    }
}
#endif

}  // namespace
