// Every text of the program keeps a one-letter word, an initial and a dash
// on the line of the word they belong to: a non-breaking space after the
// one, between the initials and before the dash, never a plain one.
#include <gtest/gtest.h>

#include "EveryText.h"
#include "ResourceStrings.h"
#include "platform/Consts.h"
#include "platform/SysUtils.h"

using namespace platform;
using namespace testing_support;

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

// Where a plain space breaks the text where no line may break, each shown
// with the words around it.
std::vector<std::string> LooseSpaces(std::string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wordStart = IsLetter(at(i)) && (i == 0 || !IsLetter(at(i - 1)));
        std::size_t space = std::string_view::npos;
        if (wordStart && at(i + 1) == ' ') space = i + 1;                          // "в магазине"
        if (wordStart && at(i + 1) == '.' && at(i + 2) == ' ') space = i + 2;      // "Ф. М. Достоевского"
        if (at(i) == ' ' && (at(i + 1) == 0x96 || at(i + 1) == 0x97)) space = i;  // "двойник — Шариков"
        if (space == std::string_view::npos) continue;
        const std::size_t from = text.rfind(' ', space == 0 ? 0 : space - 1);
        const std::size_t to = text.find(' ', space + 2);
        const std::size_t begin = from == std::string_view::npos ? 0 : from + 1;
        found.push_back(cp1251::ToUtf8(text.substr(begin, to == std::string_view::npos ? to : to - begin)));
    }
    return found;
}

TEST(Typography, FindsTheSpacesThatMayBreak) {
    const struct {
        std::string_view Text;
        std::vector<std::string> Loose;
    } kCases[] = {
        {"С хамством"_cp1251, {"С хамством"}},
        {"локтями. С хамством"_cp1251, {"С хамством"}},
        {"романа Ф. М. Достоевского"_cp1251, {"Ф. М.", "М. Достоевского"}},
        {"двойник — Шариков и с ним"_cp1251, {"двойник —", "и с", "с ним"}},
        {"С\u00A0хамством, и\u00A0в\u00A0транспорте, Ф.\u00A0М.\u00A0Достоевский, двойник\u00A0— Шариков"_cp1251, {}},
        {"Я.", {}},
        {"О, как вам будет стыдно"_cp1251, {}},
        {"по-вашему; В&ыход; &Да"_cp1251, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(cp1251::ToUtf8(c.Text));
        EXPECT_EQ(LooseSpaces(c.Text), c.Loose);
    }
}

void ExpectTight(const std::string& what, std::string_view text) {
    const std::vector<std::string> loose = LooseSpaces(text);
    std::string list;
    for (const std::string& s : loose) list += "\n  \"" + s + "\"";
    EXPECT_TRUE(loose.empty()) << what << ": a plain space where the line may not break:" << list;
}

using TypographyTest = WindowFixture;

// The texts as the window shows them, the toolkit's copy too: the titles,
// the introduction, every question and answer, every rank and description.
TEST_F(TypographyTest, EveryTextOnScreenKeepsItsNonBreakingSpaces) {
    int labels = 0;
    ForEveryText(*this, [&](const TLabel& label) {
        ++labels;
        ExpectTight(label.Name(), label.Caption());
        ExpectTight(label.Name() + " on screen", driver->NativeText(const_cast<TLabel&>(label)));
    });
    EXPECT_EQ(labels, 2 + 6 * 4 + 4 * 2);
}

TEST(Typography, EveryResourceStringKeepsItsNonBreakingSpaces) {
    for (const TResStringRec* s : {&SConfirmTitle, &SConfirmAbort, &SStartCaption, &SAnswerCaption, &SExitCaption})
        ExpectTight("string " + std::to_string(s->Identifier), LoadResString(s));
    // The layer's own words, where the backend loads them.
    for (const TResStringRec* s : {&platform::SMsgDlgYes, &platform::SMsgDlgNo, &platform::SMsgDlgOK,
                                   &platform::SCloseButton, &platform::SProgramEnded, &platform::SProgramRestart}) try {
            ExpectTight("string " + std::to_string(s->Identifier), LoadResString(s));
        } catch (const EResNotFound&) {
        }
}

}  // namespace
