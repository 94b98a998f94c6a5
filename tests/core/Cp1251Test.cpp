#include <gtest/gtest.h>

#include "platform/Cp1251.h"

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
    EXPECT_EQ(cp1251::FromUtf16(u"a日b"), "a?b");
}

TEST(Cp1251, LiteralsConvertAtCompileTime) {
    constexpr std::string_view title = "Князь Мышкин"_cp1251;
    static_assert(title.size() == 12);
    EXPECT_EQ(AnsiString(title), cp1251::FromUtf8("Князь Мышкин"));
}

}  // namespace
