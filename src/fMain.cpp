/*
 * Runs a quiz on three pages of one notebook: page 0 starts it, page 1 asks, page 2 shows the
 * result. The page index is the state the handlers share: the action's update picks the caption
 * from it, its execution picks the step, and the close query decides from it whether to ask. Each
 * accepted answer adds its score to a running total, and after the last question the total selects
 * a rank. StartTest has to come before the first answer, because it resets both the total and the
 * question index.
 */
#include "fMain.h"

#include "ResourceStrings.h"

using namespace platform;

TfmMain* fmMain = nullptr;

void TfmMain::Publish(TPublisher& p) {
    p.Field("nbMain", nbMain);
    p.Field("bnClick", bnClick);
    p.Field("alActions", alActions);
    p.Field("acClick", acClick);
    p.Field("laFrontTitle", laFrontTitle);
    p.Field("laBackTitle", laBackTitle);
    p.Field("laText", laText);
    p.Field("laQuestion", laQuestion);
    p.Field("rbAnswer1", rbAnswer1);
    p.Field("rbAnswer2", rbAnswer2);
    p.Field("rbAnswer3", rbAnswer3);
    p.Field("laAnswer1", laAnswer1);
    p.Field("laAnswer2", laAnswer2);
    p.Field("laAnswer3", laAnswer3);
    p.Field("laFrontRank", laFrontRank);
    p.Field("laBackRank", laBackRank);
    p.Field("laRankText", laRankText);
    p.Method("acClickUpdate", &TfmMain::acClickUpdate);
    p.Method("acClickExecute", &TfmMain::acClickExecute);
    p.Method("FormCloseQuery", &TfmMain::FormCloseQuery);
}

void TfmMain::StartTest() {
    FScore = 0;
    FQuestionIndex = TQuestions::kLow;
    // Filled in before the page shows.
    ShowQuestion();
    nbMain->SetPageIndex(1);
}

// Unchecking the three buttons matters as much as the new texts: GetSelectedAnswer then returns 0,
// which keeps the action disabled until the user picks again.
void TfmMain::ShowQuestion() {
    const TQuestion& question = Questions[FQuestionIndex];
    laQuestion->SetCaption(question.Text);
    const std::pair<TRadioButton*, TLabel*> slots[] = {
        {rbAnswer1, laAnswer1}, {rbAnswer2, laAnswer2}, {rbAnswer3, laAnswer3}};
    for (const auto& [radio, label] : slots) {
        radio->SetChecked(false);
        // The slot finds its answer through the radio button's Tag.
        label->SetCaption(question.Answers[int(radio->Tag())].Text);
    }
}

// Gives 1 to 3 for a checked button. The 0 for none is outside the range of Answers, so it must be
// ruled out before indexing.
std::int16_t TfmMain::GetSelectedAnswer() {
    for (TRadioButton* radio : {rbAnswer1, rbAnswer2, rbAnswer3})
        if (radio->Checked()) return static_cast<std::int16_t>(radio->Tag());
    return 0;
}

// Needs a checked button. acClickUpdate provides for that by enabling the action on page 1 only
// when the selected answer is not 0.
void TfmMain::AcceptAnswer() {
    const std::int16_t answer = GetSelectedAnswer();
    FScore += Questions[FQuestionIndex].Answers[answer].Score;
    if (FQuestionIndex >= TQuestions::kHigh) {
        ShowResult();
        return;
    }
    ++FQuestionIndex;
    ShowQuestion();
}

void TfmMain::ShowResult() {
    // The highest-numbered rank that holds the total; rank 1 when none does.
    int n = TRanks::kLow;
    for (int r = TRanks::kHigh; r >= TRanks::kLow; --r)
        if (Ranks[r].MinScore <= FScore && Ranks[r].MaxScore >= FScore) {
            n = r;
            break;
        }

    // Declared outside the block so that the text outlives the stream. The rank number is also the
    // resource number: rank 3 reads resource 3.
    AnsiString description;
    {
        // Created before any caption changes: a missing description leaves
        // the question page as it was. The stream goes however the read ends.
        TResourceStream stream(HInstance, n, RT_RCDATA);
        description = stream.ReadAll();
    }

    laFrontRank->SetCaption(Ranks[n].Name);
    laBackRank->SetCaption(laFrontRank->Caption());
    laRankText->SetCaption(description);
    nbMain->SetPageIndex(2);
}

void TfmMain::acClickUpdate(TObject* Sender) {
    TCustomAction& action = As<TCustomAction>(Sender);
    switch (nbMain->PageIndex()) {
        case 0:
            action.SetCaption(LoadResString(&SStartCaption));
            action.SetEnabled(true);
            break;
        case 1:
            action.SetCaption(LoadResString(&SAnswerCaption));
            action.SetEnabled(GetSelectedAnswer() != 0);
            break;
        case 2:
            action.SetCaption(LoadResString(&SExitCaption));
            action.SetEnabled(true);
            break;
        default: break;
    }
}

void TfmMain::acClickExecute(TObject*) {
    switch (nbMain->PageIndex()) {
        case 0: StartTest(); break;
        case 1: AcceptAnswer(); break;
        case 2: Close(); break;
        default: break;
    }
}

void TfmMain::FormCloseQuery(TObject*, bool& CanClose) {
    // Leaves CanClose as the caller set it, so the start and result pages close without a
    // question.
    if (nbMain->PageIndex() != 1) return;
    CanClose = Application->MessageBox(LoadResString(&SConfirmAbort), LoadResString(&SConfirmTitle),
                                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}
