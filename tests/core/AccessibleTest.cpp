// What the layer hands a screen reader: names and descriptions of
// caption-less controls taken from the labels the form ties to them.
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

using namespace platform;
using testing_support::Replace;

namespace {

class TSlotsForm : public TForm {
public:
    using TForm::TForm;
    TLabel* laQuestion = nullptr;
    TLabel* laOne = nullptr;
    TLabel* laTwo = nullptr;
    TRadioButton* rbOne = nullptr;
    TRadioButton* rbTwo = nullptr;
    TButton* bnGo = nullptr;

    void Read(std::string_view text) { ReadFormText("TSlotsForm", text, "form TSLOTSFORM"); }

protected:
    void Publish(TPublisher& p) override {
        p.Field("laQuestion", laQuestion);
        p.Field("laOne", laOne);
        p.Field("laTwo", laTwo);
        p.Field("rbOne", rbOne);
        p.Field("rbTwo", rbTwo);
        p.Field("bnGo", bnGo);
    }
};

// The labels come before the radio buttons they name, as in the real form.
const std::string kSlots = R"(object fmSlots: TSlotsForm
  object laQuestion: TLabel
    LabelsGroupOf = rbTwo
  end
  object laOne: TLabel
    FocusControl = rbOne
  end
  object laTwo: TLabel
    FocusControl = rbTwo
  end
  object rbOne: TRadioButton
    TabOrder = 0
  end
  object rbTwo: TRadioButton
    TabOrder = 1
  end
  object bnGo: TButton
    Caption = 'E&xit'
  end
end
)";

TEST(Accessible, StripHotkeyDropsTheAcceleratorMarkOnly) {
    const std::pair<AnsiString, AnsiString> cases[] = {
        {"", ""}, {AnsiString("&Старт"_cp1251), AnsiString("Старт"_cp1251)},
        {AnsiString("В&ыход"_cp1251), AnsiString("Выход"_cp1251)},
        {"Tom && Jerry", "Tom & Jerry"},
        {"&&&Go", "&Go"}, {"end&", "end"}, {"no mark", "no mark"},
    };
    for (const auto& [caption, spoken] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(StripHotkey(caption), spoken);
    }
}

TEST(Accessible, LabelsNameAndDescribeTheirControlsAsTheirCaptionsChange) {
    TSlotsForm form(nullptr);
    form.Read(kSlots);
    EXPECT_EQ(form.laOne->FocusControl(), form.rbOne);
    EXPECT_EQ(form.rbOne->NamedBy(), form.laOne);
    EXPECT_EQ(form.rbOne->AccessibleName(), "");

    form.laOne->SetCaption("A & B\r\nC");
    form.laTwo->SetCaption("second");
    form.laQuestion->SetCaption("Why?");
    // A label shows its ampersands as typed; the name says what is shown.
    EXPECT_EQ(form.rbOne->AccessibleName(), "A & B\r\nC");
    EXPECT_EQ(form.rbTwo->AccessibleName(), "second");
    // The question names the whole group, not only the button it was given,
    // and no button repeats it as its own description.
    EXPECT_EQ(form.rbOne->GroupLabel(), form.laQuestion);
    EXPECT_EQ(form.rbTwo->GroupLabel(), form.laQuestion);
    EXPECT_EQ(GroupLabelIn(form), form.laQuestion);
    EXPECT_EQ(form.rbOne->AccessibleDescription(), "");
    EXPECT_EQ(form.rbTwo->AccessibleDescription(), "");
    EXPECT_EQ(form.bnGo->AccessibleName(), "Exit");
    EXPECT_EQ(form.laOne->AccessibleDescription(), "");

    form.laTwo->SetCaption("next");
    EXPECT_EQ(form.rbTwo->AccessibleName(), "next");
    // A caption of its own wins over the label's.
    form.rbTwo->SetCaption("&Own");
    EXPECT_EQ(form.rbTwo->AccessibleName(), "Own");
}

TEST(Accessible, EitherSideMayGoFirst) {
    {
        TSlotsForm form(nullptr);
        form.Read(kSlots);
        delete form.rbOne;
        EXPECT_EQ(form.laOne->FocusControl(), nullptr);
        delete form.rbTwo;
        EXPECT_EQ(form.laQuestion->LabelsGroupOf(), nullptr);
        form.laQuestion->SetCaption("still fine");
    }
    {
        TSlotsForm form(nullptr);
        form.Read(kSlots);
        form.laQuestion->SetCaption("Why?");
        delete form.laOne;
        delete form.laQuestion;
        EXPECT_EQ(form.rbOne->NamedBy(), nullptr);
        EXPECT_EQ(form.rbOne->AccessibleName(), "");
        EXPECT_EQ(form.rbTwo->GroupLabel(), nullptr);
        EXPECT_EQ(GroupLabelIn(form), nullptr);
    }
}

// Two pages and a button below them, described by the texts of the page on
// screen; the title is drawn with a shadow.
class TPagesForm : public TForm {
public:
    using TForm::TForm;
    TNotebook* nbPages = nullptr;
    TLabel* laBack = nullptr;
    TLabel* laFront = nullptr;
    TLabel* laText = nullptr;
    TLabel* laResult = nullptr;
    TButton* bnGo = nullptr;

protected:
    void Publish(TPublisher& p) override {
        p.Field("nbPages", nbPages);
        p.Field("laBack", laBack);
        p.Field("laFront", laFront);
        p.Field("laText", laText);
        p.Field("laResult", laResult);
        p.Field("bnGo", bnGo);
    }
};

const std::string kPages = R"(object fmPages: TPagesForm
  object nbPages: TNotebook
    object TPage
      Caption = 'One'
      object laBack: TLabel
        Caption = 'Title'
        ShadowOf = laFront
      end
      object laFront: TLabel
        Caption = 'Title'
        Describes = bnGo
      end
      object laText: TLabel
        Caption = 'Text'
        Describes = bnGo
      end
    end
    object TPage
      Caption = 'Two'
      object laResult: TLabel
        Describes = bnGo
      end
    end
  end
  object bnGo: TButton
    Caption = '&Go'
  end
end
)";

TEST(Accessible, AControlIsDescribedByTheLabelsOnScreen) {
    TPagesForm form(nullptr);
    form.ReadFormText("TPagesForm", kPages, "form TPAGESFORM");
    form.SetVisible(true);  // as Show does, with no toolkit behind it
    EXPECT_EQ(form.bnGo->AccessibleName(), "Go");
    // In the order the labels were created, one a line; the shadow is no
    // describing label, and says nothing.
    EXPECT_EQ(form.bnGo->AccessibleDescription(), "Title\r\nText");
    // A label on a hidden page is not on screen.
    form.laResult->SetCaption("Result");
    EXPECT_EQ(form.bnGo->AccessibleDescription(), "Title\r\nText");
    form.nbPages->SetPageIndex(1);
    EXPECT_EQ(form.bnGo->AccessibleDescription(), "Result");
    form.laResult->SetCaption("");
    EXPECT_EQ(form.bnGo->AccessibleDescription(), "");
    form.nbPages->SetPageIndex(0);
    form.laFront->SetVisible(false);
    EXPECT_EQ(form.bnGo->AccessibleDescription(), "Text");
}

TEST(Accessible, AShadowedLabelIsAHeadingAndItsShadowNothing) {
    TPagesForm form(nullptr);
    form.ReadFormText("TPagesForm", kPages, "form TPAGESFORM");
    EXPECT_TRUE(form.laFront->IsHeading());
    EXPECT_EQ(form.laBack->ShadowOf(), form.laFront);
    EXPECT_FALSE(form.laBack->IsHeading());
    EXPECT_FALSE(form.laText->IsHeading());
    // Either side may go first.
    delete form.laFront;
    EXPECT_EQ(form.laBack->ShadowOf(), nullptr);
    delete form.bnGo;
    EXPECT_EQ(form.laText->Describes(), nullptr);
    form.laText->SetCaption("still fine");

    TPagesForm other(nullptr);
    other.ReadFormText("TPagesForm", kPages, "form TPAGESFORM");
    other.SetVisible(true);
    delete other.laBack;
    EXPECT_FALSE(other.laFront->IsHeading());
    delete other.laText;
    EXPECT_EQ(other.bnGo->AccessibleDescription(), "Title");
}

struct TBadTie {
    const char* Name;
    std::string Text;
    const char* Message;
};

const TBadTie kBadPages[] = {
    {"shadow_of_itself", Replace(kPages, "ShadowOf = laFront", "ShadowOf = laBack"),
     "form TPAGESFORM line 7: label laBack cannot shadow itself"},
    {"shadow_of_a_button", Replace(kPages, "ShadowOf = laFront", "ShadowOf = bnGo"),
     "form TPAGESFORM line 7: bnGo is not a label"},
    {"two_shadows", Replace(kPages, "Caption = 'Text'\n        Describes = bnGo", "Caption = 'Text'\n        ShadowOf = laFront"),
     "form TPAGESFORM line 15: label laFront is shadowed by label laBack already"},
    {"describes_nothing_known", Replace(kPages, "Describes = bnGo\n      end\n    end\n  end", "Describes = bnStop\n      end\n    end\n  end"),
     "form TPAGESFORM line 21: component bnStop not found"},
};

const TBadTie kBadTies[] = {
    {"unknown_control", Replace(kSlots, "FocusControl = rbOne", "FocusControl = rbThree"),
     "form TSLOTSFORM line 6: component rbThree not found"},
    {"label_for_a_label", Replace(kSlots, "FocusControl = rbOne", "FocusControl = laTwo"),
     "form TSLOTSFORM line 6: laTwo is not a windowed control"},
    {"group_of_a_button", Replace(kSlots, "LabelsGroupOf = rbTwo", "LabelsGroupOf = bnGo"),
     "form TSLOTSFORM line 3: bnGo is not a radio button"},
    {"two_labels_for_one_control", Replace(kSlots, "FocusControl = rbTwo", "FocusControl = rbOne"),
     "form TSLOTSFORM line 9: control rbOne is named by label laOne already"},
    {"not_a_name", Replace(kSlots, "FocusControl = rbOne", "FocusControl = 'rbOne'"),
     "form TSLOTSFORM line 6: expected a component name"},
};

// Each faulty form, read into a fresh F, is refused with the message given
// and leaves nothing built: no component, the field null.
template <class F, class T, std::size_t N>
void ExpectRefused(const TBadTie (&cases)[N], T* F::*field, const char* className, const char* source) {
    for (const TBadTie& bad : cases) {
        SCOPED_TRACE(bad.Name);
        F form(nullptr);
        try {
            form.ReadFormText(className, bad.Text, source);
            ADD_FAILURE() << "no exception";
        } catch (const EFormError& e) {
            EXPECT_STREQ(e.what(), bad.Message);
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_EQ(form.*field, nullptr);
    }
}

TEST(Accessible, FaultyTiesNameTheLineAndLeaveNothingBuilt) {
    ExpectRefused(kBadTies, &TSlotsForm::rbOne, "TSlotsForm", "form TSLOTSFORM");
    ExpectRefused(kBadPages, &TPagesForm::laFront, "TPagesForm", "form TPAGESFORM");
}

}  // namespace
