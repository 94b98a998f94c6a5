// The test window: its content tables and the flow from the start page
// through the six questions to the result.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ActnList.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/RangeArray.h"
#include "platform/StdCtrls.h"

struct TAnswer {
    std::int16_t Score;
    std::string_view Text;  // code page 1251
};

// Indexed 1..3: the number is the Tag of the radio button showing it.
using TAnswers = platform::RangeArray<TAnswer, 1, 3>;

struct TQuestion {
    std::string_view Text;  // may hold a CR LF line break
    TAnswers Answers;
};

struct TRank {
    std::int16_t MinScore;  // inclusive
    std::int16_t MaxScore;  // inclusive
    std::string_view Name;
};

using TQuestions = platform::RangeArray<TQuestion, 0, 5>;  // in asking order
using TRanks = platform::RangeArray<TRank, 1, 4>;          // number = description resource

extern const TQuestions Questions;
extern const TRanks Ranks;

class TfmMain : public platform::TForm {
public:
    static constexpr const char* ClassName = "TfmMain";
    using TForm::TForm;

    // Set by the form reader from the form resource.
    platform::TNotebook* nbMain = nullptr;
    platform::TButton* bnClick = nullptr;
    platform::TActionList* alActions = nullptr;
    platform::TAction* acClick = nullptr;
    platform::TLabel* laFrontTitle = nullptr;
    platform::TLabel* laBackTitle = nullptr;
    platform::TLabel* laText = nullptr;
    platform::TLabel* laQuestion = nullptr;
    platform::TRadioButton* rbAnswer1 = nullptr;
    platform::TRadioButton* rbAnswer2 = nullptr;
    platform::TRadioButton* rbAnswer3 = nullptr;
    platform::TLabel* laAnswer1 = nullptr;
    platform::TLabel* laAnswer2 = nullptr;
    platform::TLabel* laAnswer3 = nullptr;
    platform::TLabel* laFrontRank = nullptr;
    platform::TLabel* laBackRank = nullptr;
    platform::TLabel* laRankText = nullptr;

    void acClickUpdate(platform::TObject* Sender);
    void acClickExecute(platform::TObject* Sender);
    void FormCloseQuery(platform::TObject* Sender, bool& CanClose);

protected:
    void Publish(platform::TPublisher& p) override;

private:
    std::int32_t FScore = 0;
    std::int32_t FQuestionIndex = 0;  // the question on screen, 0..5

    void StartTest();
    void ShowQuestion();
    std::int16_t GetSelectedAnswer();
    void AcceptAnswer();
    void ShowResult();
};

extern TfmMain* fmMain;
