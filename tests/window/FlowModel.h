// The test's reference model, from the flow's state table: the page, the
// question on screen, the score and the chosen slot, moved by the events a
// user and the desktop can send. It knows nothing of the window.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

enum class TStep {
    Choose1, Choose2, Choose3,  // a click on the slot's radio button
    Click,                      // a click on the command button
    Enter,
    AltStart, AltAnswer, AltExit,  // Alt with the letter each caption underlines
    CloseYes, CloseNo,             // a close request; a box is answered so
    EndSessionYes, EndSessionNo,   // the desktop session ends; likewise
    Idle,
};
inline constexpr int kStepCount = int(TStep::Idle) + 1;

std::string Name(TStep step);

struct TFlowModel {
    int Page = 0;      // 0 start, 1 question, 2 result
    int Question = 0;  // the index on screen, 0..5
    std::int32_t Score = 0;
    int Selected = 0;      // the checked slot 1..3, 0 for none
    bool Started = false;  // a question has been shown
    bool Open = true;      // the window is on screen
    int Rank = 0;          // on the result page, 1..4

    // What the step should show besides the state: the confirmation boxes
    // it opens and, for a session end, whether the program agrees.
    struct TEffect {
        int Boxes = 0;
        bool Agreed = true;
    };
    TEffect Apply(TStep step);

    // The command as its update leaves it.
    bool CommandEnabled() const { return Page != 1 || Selected != 0; }

private:
    void Command();
    void Accept();
};

// The rank of each total the content can reach (multiples of 5 from 0 to
// 60); throws for any other.
int RankFor(std::int32_t total);

}  // namespace testing_support
