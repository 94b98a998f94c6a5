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

// Malformed UTF-8 gives nothing, also where a lenient decoder would find a
// letter the code page holds.
struct TMalformed {
    const char* Name;
    std::string Bytes;
};

const TMalformed kMalformed[] = {
    {"overlong_slash_2", "\xC0\xAF"},
    {"overlong_slash_3", "\xE0\x80\xAF"},
    {"overlong_slash_4", "\xF0\x80\x80\xAF"},
    {"overlong_nul", "\xC0\x80"},
    {"overlong_yo_3", "\xE0\x90\x81"},          // U+0401 in three bytes
    {"overlong_yo_4", "\xF0\x80\x90\x81"},     // and in four
    {"continuation_is_ascii", "\xD0\x41"},       // D0 81 would be Ё
    {"continuation_is_lead", "\xD0\xD0\x81"},
    {"stray_continuation", "\x81"},
    {"truncated_2", "\xD0"},
    {"truncated_3", "\xE2\x80"},                 // the dash's first two bytes
    {"truncated_4", "\xF0\x9F\x98"},
    {"high_surrogate", "\xED\xA0\x80"},
    {"low_surrogate", "\xED\xBF\xBF"},
    {"past_10FFFF", "\xF4\x90\x80\x80"},
    {"lead_F5", "\xF5\x80\x80\x80"},
    {"lead_F8", "\xF8\x88\x80\x80\x80"},
    {"lead_FF", "\xFF"},
};

TEST(Cp1251, RejectsMalformedUtf8) {
    for (const TMalformed& m : kMalformed) {
        SCOPED_TRACE(m.Name);
        std::size_t pos = 0;
        EXPECT_FALSE(cp1251::NextUtf8(m.Bytes, pos).has_value());
        EXPECT_EQ(pos, 0u);
        // Inside a text too, whatever stands around it.
        EXPECT_FALSE(cp1251::FromUtf8(m.Bytes).has_value());
        EXPECT_FALSE(cp1251::FromUtf8("Тест " + m.Bytes + " тест").has_value());
    }
}

// The bounds of each length, and around the surrogates, stay well-formed.
TEST(Cp1251, DecodesEveryLengthToItsBounds) {
    const struct {
        std::string Bytes;
        char32_t CodePoint;
    } kBounds[] = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& b : kBounds) {
        SCOPED_TRACE(std::to_string(b.CodePoint));
        std::size_t pos = 0;
        EXPECT_EQ(cp1251::NextUtf8(b.Bytes, pos), b.CodePoint);
        EXPECT_EQ(pos, b.Bytes.size());
    }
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
