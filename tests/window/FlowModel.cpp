#include "FlowModel.h"

#include <stdexcept>

#include "fMain.h"

namespace testing_support {

std::string Name(TStep step) {
    static const char* const names[kStepCount] = {
        "choose 1", "choose 2", "choose 3", "click",           "Enter",          "Alt+С", "Alt+О",
        "Alt+ы",    "close/yes", "close/no", "session end/yes", "session end/no", "idle"};
    return names[int(step)];
}

int RankFor(std::int32_t total) {
    // Written out, not computed by the window's rule: a misread rule would
    // agree with itself.
    struct TOracle {
        std::int32_t Total;
        int Rank;
    };
    static const TOracle oracle[] = {{0, 1},  {5, 1},  {10, 1}, {15, 2}, {20, 2}, {25, 2}, {30, 3},
                                     {35, 3}, {40, 3}, {45, 3}, {50, 4}, {55, 4}, {60, 4}};
    for (const TOracle& o : oracle)
        if (o.Total == total) return o.Rank;
    throw std::logic_error("the content cannot reach a total of " + std::to_string(total));
}

TFlowModel::TEffect TFlowModel::Apply(TStep step) {
    TEffect effect;
    // A closed window takes no input; the desktop asks only a running
    // program to end.
    if (!Open) return effect;
    switch (step) {
        case TStep::Choose1:
        case TStep::Choose2:
        case TStep::Choose3:
            // The radio buttons show on the question page only.
            if (Page == 1) Selected = int(step) - int(TStep::Choose1) + 1;
            break;
        case TStep::Click:
        case TStep::Enter: Command(); break;
        case TStep::AltStart:
            if (Page == 0) Command();
            break;
        case TStep::AltAnswer:
            if (Page == 1) Command();
            break;
        case TStep::AltExit:
            if (Page == 2) Command();
            break;
        case TStep::CloseYes:
        case TStep::CloseNo:
            if (Page == 1) {
                effect.Boxes = 1;
                if (step == TStep::CloseYes) Open = false;
            } else {
                Open = false;
            }
            break;
        case TStep::EndSessionYes:
        case TStep::EndSessionNo:
            if (Page == 1) {
                effect.Boxes = 1;
                effect.Agreed = step == TStep::EndSessionYes;
            }
            break;
        case TStep::Idle: break;
    }
    return effect;
}

void TFlowModel::Command() {
    // Runs only while available after the update that precedes it.
    if (!CommandEnabled()) return;
    switch (Page) {
        case 0:
            Score = 0;
            Question = 0;
            Selected = 0;
            Started = true;
            Page = 1;
            break;
        case 1: Accept(); break;
        case 2: Open = false; break;  // the result page closes without asking
    }
}

void TFlowModel::Accept() {
    // The slot's radio button carries its answer number as its Tag, 1..3.
    Score += Questions[Question].Answers[Selected].Score;
    if (Question >= 5) {
        Rank = RankFor(Score);
        Page = 2;
        return;
    }
    ++Question;
    Selected = 0;
}

}  // namespace testing_support
