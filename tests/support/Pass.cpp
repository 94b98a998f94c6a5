/*
 * Opens a new main form for each test and takes it through the questions by way of the driver. A
 * score becomes a radio button in two steps: the question on screen gives the answer worth that
 * score, and the button's Tag tells which slot holds that answer. The form and the driver exist
 * only between SetUp and TearDown, so the other fixture methods that use them belong between the
 * two.
 */
#include "Pass.h"

#include "platform/Resources.h"

using namespace platform;

namespace testing_support {

void WindowFixture::SetUp() {
    driver = CreateDriver();
    Application->CreateForm(fmMain);
    fmMain->Show();
    driver->ProcessEvents();
}

// The form goes first, while the driver is still there to run the events its deletion leaves
// behind.
void WindowFixture::TearDown() {
    delete fmMain;
    fmMain = nullptr;
    driver->ProcessEvents();
    driver.reset();
}

int WindowFixture::QuestionOnScreen() {
    for (int i = 0; i <= 5; ++i)
        if (Questions[i].Text == driver->NativeText(*W().laQuestion)) return i;
    // Labels may show CR LF as LF alone: compare on the core's caption too.
    for (int i = 0; i <= 5; ++i)
        if (Questions[i].Text == W().laQuestion->Caption()) return i;
    return -1;
}

// Slots are matched by Tag, not by position: with Tags 3, 1, 2, answer 1 is found in rbAnswer2.
TRadioButton& WindowFixture::SlotOfAnswer(int answer) {
    for (TRadioButton* r : {W().rbAnswer1, W().rbAnswer2, W().rbAnswer3})
        if (r->Tag() == answer) return *r;
    throw std::logic_error("no slot for answer " + std::to_string(answer));
}

TRadioButton& WindowFixture::SlotWithScore(int score) {
    const int q = QuestionOnScreen();
    if (q < 0) throw std::logic_error("no question on screen");
    // Answers count from 1, as Tags do; where two share a score, the lower number wins.
    for (int a = 1; a <= 3; ++a)
        if (Questions[q].Answers[a].Score == score) return SlotOfAnswer(a);
    throw std::logic_error("question " + std::to_string(q) + " has no answer worth " + std::to_string(score));
}

void WindowFixture::RunCommand(THow how) {
    switch (how) {
        case THow::Click: driver->Click(*W().bnClick); break;
        case THow::Enter: driver->Press(TKey::Enter); break;
        case THow::Alt: {
            const std::string caption = ButtonText();
            // The letter after the ampersand is the accelerator: "&Next" presses Alt+N.
            const auto amp = caption.find('&');
            ASSERT_NE(amp, std::string::npos) << "no accelerator in " << caption;
            driver->PressAlt(caption[amp + 1]);
            break;
        }
    }
}

void WindowFixture::AnswerAll(const std::vector<int>& scores, THow how) {
    // Each score is looked up only when its turn comes, because SlotWithScore reads the question
    // then on screen.
    for (const int score : scores) {
        Choose(SlotWithScore(score));
        RunCommand(how);
    }
}

int WindowFixture::CheckedCount() {
    int n = 0;
    for (TRadioButton* r : {W().rbAnswer1, W().rbAnswer2, W().rbAnswer3}) n += driver->NativeChecked(*r);
    return n;
}

void WindowFixture::ExpectSlotsShowTheirAnswers(int question) {
    const std::pair<TRadioButton*, TLabel*> slots[] = {
        {W().rbAnswer1, W().laAnswer1}, {W().rbAnswer2, W().laAnswer2}, {W().rbAnswer3, W().laAnswer3}};
    for (const auto& [radio, label] : slots) {
        SCOPED_TRACE(label->Name());
        const auto answer = radio->Tag();
        // Checked before Tag serves as an index into Answers.
        ASSERT_TRUE(answer >= 1 && answer <= 3) << "Tag " << answer;
        EXPECT_EQ(driver->NativeText(*label), Questions[question].Answers[int(answer)].Text);
    }
}

void PrintTo(THow how, std::ostream* out) {
    switch (how) {
        case THow::Click: *out << "by click"; break;
        case THow::Enter: *out << "by Enter"; break;
        case THow::Alt: *out << "by Alt"; break;
    }
}

std::string AnswerName(int id) {
    switch (id) {
        case IDYES: return "Yes";
        case IDNO: return "No";
        case IDOK: return "OK";
        default: return std::to_string(id);
    }
}

std::string ScoreList(const std::vector<int>& scores) {
    std::string list;
    for (const int s : scores) list += (list.empty() ? "{" : ", ") + std::to_string(s);
    return list + "}";
}

AnsiString WindowFixture::Description(int n) {
    return TResourceStream(HInstance, n, RT_RCDATA).ReadAll();
}

}  // namespace testing_support
