/*
 * Walks the window forward from the title page and hands labels to a callback while they show
 * their text. Each walk needs a fixture still on that page, since its first RunCommand is what
 * opens question 0; from there, choosing an answer and running the command again leads on to the
 * next page.
 */
#include "EveryText.h"

#include <cstdio>

using namespace platform;

namespace testing_support {

void ForEveryText(WindowFixture& f, const std::function<void(const TLabel&)>& check) {
    TfmMain& w = f.W();
    for (TLabel* l : {w.laFrontTitle, w.laText}) check(*l);
    f.RunCommand(THow::Click);
    for (int q = 0; q < 6; ++q) {
        // A failed ASSERT returns from this function only; the calling test carries on.
        ASSERT_EQ(f.QuestionOnScreen(), q);
        for (TLabel* l : {w.laQuestion, w.laAnswer1, w.laAnswer2, w.laAnswer3}) check(*l);
        f.Choose(*w.rbAnswer1);
        f.RunCommand(THow::Click);
    }
    ASSERT_EQ(w.nbMain->PageIndex(), 2);
    // Every rank in turn on the result page, as the flow fills it.
    for (int n = 1; n <= 4; ++n) {
        w.laFrontRank->SetCaption(AnsiString(Ranks[n].Name));
        w.laBackRank->SetCaption(AnsiString(Ranks[n].Name));
        w.laRankText->SetCaption(WindowFixture::Description(n));
        f.driver->ProcessEvents();
        for (TLabel* l : {w.laFrontRank, w.laRankText}) check(*l);
    }
}

void ExpectAnswersAtOneSize(WindowFixture& f, const std::function<int(const TLabel&)>& textSize) {
    TfmMain& w = f.W();
    f.RunCommand(THow::Click);
    for (int q = 0; q < 6; ++q) {
        ASSERT_EQ(f.QuestionOnScreen(), q);
        std::vector<int> sizes;
        for (const TLabel* l : {w.laAnswer1, w.laAnswer2, w.laAnswer3}) sizes.push_back(textSize(*l));
        std::printf("question %d: answers at %d, %d, %d px\n", q + 1, sizes[0], sizes[1], sizes[2]);
        // Compares with three copies of the first size, so 14, 14, 13 fails against 14, 14, 14.
        EXPECT_EQ(sizes, std::vector<int>(3, sizes[0])) << "question " << q + 1;
        f.Choose(*w.rbAnswer1);
        f.RunCommand(THow::Click);
    }
}

void ForLongAnswer(WindowFixture& f, const std::function<void(const TLabel&)>& check) {
    AnsiString longest, other;
    for (int q = 0; q < 6; ++q)
        for (int a = 1; a <= 3; ++a) {
            const AnsiString text(Questions[q].Answers[a].Text);
            if (text.size() > longest.size()) other = longest, longest = text;
        }
    AnsiString text = longest + " " + other;
    // Cuts at the last space at or before index 160, so no word is split: a space at 157 leaves
    // 157 characters.
    text.resize(text.rfind(' ', 160));
    ASSERT_GE(text.size(), 150u);
    f.RunCommand(THow::Click);
    f.W().laAnswer2->SetCaption(text);
    f.driver->ProcessEvents();
    check(*f.W().laAnswer2);
}

}  // namespace testing_support
