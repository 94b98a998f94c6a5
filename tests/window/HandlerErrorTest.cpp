// An exception that escapes an event handler is shown and the program
// carries on; a close request while the confirmation box is open opens no
// second box.
#include <functional>

#include "Pass.h"
#include "ResourceStrings.h"

using namespace platform;
using namespace testing_support;

namespace {

// Wraps a handler so that its next call throws, and later calls run it.
template <class... A>
void ThrowOnce(std::function<void(A...)>& handler, const char* message) {
    handler = [original = handler, armed = std::make_shared<bool>(true), message](A... args) {
        if (std::exchange(*armed, false)) throw Exception(message);
        original(args...);
    };
}

struct TFault {
    const char* Name;
    int Page;                                   // where it happens, and the window stays
    std::function<void(WindowFixture&)> Arm;    // makes one handler throw once
    std::function<void(WindowFixture&)> Cause;  // what the user does
};

void PrintTo(const TFault& fault, std::ostream* out) { *out << fault.Name << " (page " << fault.Page << ")"; }

class HandlerError : public WindowFixture, public ::testing::WithParamInterface<TFault> {};

TEST_P(HandlerError, IsShownAndTheProgramCarriesOn) {
    const TFault& fault = GetParam();
    if (fault.Page >= 1) {
        RunCommand(THow::Click);
        if (fault.Page == 2) AnswerAll({5, 5, 5, 5, 5});
        Choose(SlotOfAnswer(2));
    }
    if (fault.Page == 2) RunCommand(THow::Click);
    ASSERT_EQ(W().nbMain->PageIndex(), fault.Page);
    const int question = QuestionOnScreen();
    driver->AnswerMessageBoxes(IDOK);
    fault.Arm(*this);
    fault.Cause(*this);

    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "handler failed");
    EXPECT_EQ(boxes[0].Caption, Application->Title());
    EXPECT_TRUE(boxes[0].Error);
    EXPECT_FALSE(boxes[0].YesNo);
    // Nothing moved, and the window still answers.
    EXPECT_TRUE(driver->NativeVisible(W()));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(W().nbMain->PageIndex(), fault.Page);
    EXPECT_EQ(QuestionOnScreen(), question);
    if (fault.Page == 1) {
        EXPECT_TRUE(driver->NativeChecked(SlotOfAnswer(2)));
    }
    EXPECT_TRUE(ButtonEnabled());
    RunCommand(THow::Enter);
    EXPECT_TRUE(driver->TakeBoxesSeen().empty());
    switch (fault.Page) {
        case 0: EXPECT_EQ(QuestionOnScreen(), 0); break;
        case 1: EXPECT_EQ(QuestionOnScreen(), 1); break;
        case 2: EXPECT_TRUE(Application->Terminated()); break;
    }
}

const auto armExecute = [](WindowFixture& f) { ThrowOnce(f.W().acClick->OnExecute, "handler failed"); };
const auto armUpdate = [](WindowFixture& f) { ThrowOnce(f.W().acClick->OnUpdate, "handler failed"); };
const auto armCloseQuery = [](WindowFixture& f) { ThrowOnce(f.W().OnCloseQuery, "handler failed"); };
const auto click = [](WindowFixture& f) { f.RunCommand(THow::Click); };
const auto requestClose = [](WindowFixture& f) { f.driver->RequestClose(f.W()); };

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerError,
    ::testing::Values(
        TFault{"execute_on_start_page", 0, armExecute, click},
        TFault{"execute_by_click", 1, armExecute, click},
        TFault{"execute_by_enter", 1, armExecute, [](WindowFixture& f) { f.RunCommand(THow::Enter); }},
        TFault{"execute_by_alt", 1, armExecute, [](WindowFixture& f) { f.RunCommand(THow::Alt); }},
        TFault{"execute_on_result_page", 2, armExecute, click},
        // The update before the execution throws: the command does not run.
        TFault{"update_before_execute", 1, armUpdate, click},
        TFault{"update_when_idle", 1, armUpdate, [](WindowFixture& f) { f.driver->ProcessEvents(); }},
        // A failed close query keeps the window, wherever it is.
        TFault{"close_query", 1, armCloseQuery, requestClose},
        TFault{"close_query_on_result_page", 2, armCloseQuery, requestClose}),
    [](const auto& info) { return std::string(info.param.Name); });

// A second close request, or the desktop session ending, while the
// confirmation box is up: the open box is the one question; the answer the
// user gives it decides.
struct TSecondRequest {
    const char* Name;
    std::function<void(WindowFixture&)> Send;
    bool SessionEnd = false;
};

void PrintTo(const TSecondRequest& request, std::ostream* out) { *out << request.Name; }

class RequestWhileAsking : public WindowFixture,
                           public ::testing::WithParamInterface<std::tuple<TSecondRequest, int>> {};

TEST_P(RequestWhileAsking, OpensNoSecondBox) {
    const TSecondRequest& second = std::get<0>(GetParam());
    const int answer = std::get<1>(GetParam());
    if (second.SessionEnd && !driver->HasSessionEnd()) GTEST_SKIP() << "no desktop session here to end";
    RunCommand(THow::Click);
    Choose(SlotOfAnswer(3));
    driver->AnswerMessageBoxes(answer);
    driver->WhileNextBoxIsOpen([this, &second] { second.Send(*this); });
    driver->RequestClose(W());
    driver->ProcessEvents();

    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, LoadResString(&SConfirmAbort));
    if (answer == IDYES) {
        EXPECT_FALSE(driver->NativeVisible(W()));
        EXPECT_TRUE(Application->Terminated());
    } else {
        EXPECT_TRUE(driver->NativeVisible(W()));
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(QuestionOnScreen(), 0);
        EXPECT_TRUE(driver->NativeChecked(SlotOfAnswer(3)));
        // Asking works as before once the box has gone.
        driver->RequestClose(W());
        EXPECT_EQ(driver->TakeBoxesSeen().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestWhileAsking,
    ::testing::Combine(::testing::Values(TSecondRequest{"close", [](WindowFixture& f) { f.driver->RequestClose(f.W()); }},
                                         // The user is still being asked: the
                                         // session may not end now.
                                         TSecondRequest{"session_end",
                                                        [](WindowFixture& f) {
                                                            EXPECT_FALSE(f.driver->RequestEndSession());
                                                        },
                                                        true}),
                       ::testing::Values(IDYES, IDNO)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) == IDYES ? "_then_yes" : "_then_no");
    });

}  // namespace
