/*
 * Reads form descriptions from text into a small form and checks what was built. One good
 * description covers ownership, properties, references and events. The error cases are mostly that
 * description with one fragment replaced, and each must report its line and leave the form as it
 * was before the read. The expected line numbers count from the first line of the good text, so
 * adding or removing a line there shifts the numbers of the cases below it.
 */
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "platform/Forms.h"

using namespace platform;
using testing_support::Replace;

namespace {

// Has a plain control, a button that refers to an action, and a list that contains the action, so
// one short text can exercise parents, references and nesting.
class TTestForm : public TForm {
public:
    using TForm::TForm;
    TLabel* laOne = nullptr;
    TButton* bnGo = nullptr;
    TActionList* alList = nullptr;
    TAction* acGo = nullptr;
    // Shows whether a click got through to Go, and how often.
    int goes = 0;

    void Go(TObject*) { ++goes; }
    // The extra parameter gives this a different signature from Go, which the cases that bind
    // either method to the other's event depend on. Refusing to close makes the call visible in
    // the result of CloseQuery.
    void Query(TObject*, bool& CanClose) { CanClose = false; }

    // The last argument is the prefix of the error messages; the reader adds the line number after
    // it.
    void Read(std::string_view text) { ReadFormText("TTestForm", text, "form TTESTFORM"); }

protected:
    // Ties the names in the text to these members. The match must hold both ways: a named
    // component without a field here is an error, and so is a field here that the text gives no
    // component.
    void Publish(TPublisher& p) override {
        p.Field("laOne", laOne);
        p.Field("bnGo", bnGo);
        p.Field("alList", alList);
        p.Field("acGo", acGo);
        p.Method("Go", &TTestForm::Go);
        p.Method("Query", &TTestForm::Query);
    }
};

// The well-formed description the error cases vary.
const std::string kGood = R"(object fmTest: TTestForm
  Caption = 'It''s' + ' a '#13#10'test'
  ClientWidth = 200
  ClientHeight = 100
  OnCloseQuery = Query
  object laOne: TLabel
    Tag = -3
    Left = 8
    Top = 9
    Width = 50
    Height = 20
    Anchors = [akLeft, akTop, akRight]
    Alignment = taCenter
    Font.Height = -24
    Font.Style = [fsBold]
    Font.Color = clActiveCaption
    WordWrap = True
  end
  object bnGo: TButton
    Left = 100
    Top = 70
    Width = 75
    Height = 25
    Action = acGo
    Default = True
  end
  object alList: TActionList
    object acGo: TAction
      Tag = 7
      OnExecute = Go
    end
  end
end
)";

TEST(FormReader, BuildsTheDescribedTree) {
    TTestForm form(nullptr);
    form.Read(kGood);
    EXPECT_EQ(form.Name(), "fmTest");
    // Covers the string syntax in one value: the doubled quote is one apostrophe, the plus joins
    // two strings, and #13#10 gives CR and LF directly between quoted parts without a plus.
    EXPECT_EQ(form.Caption(), "It's a \r\ntest");
    EXPECT_EQ(form.ClientWidth(), 200);
    ASSERT_NE(form.laOne, nullptr);
    EXPECT_EQ(form.laOne->Parent(), &form);
    // The form is both parent and owner here: the parent is where the control is placed, the owner
    // is what deletes it.
    EXPECT_EQ(form.laOne->Owner(), &form);
    EXPECT_EQ(form.laOne->Tag(), -3);
    EXPECT_EQ(form.laOne->Left(), 8);
    EXPECT_EQ(form.laOne->Anchors(), akLeft | akTop | akRight);
    EXPECT_EQ(form.laOne->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(form.laOne->Font().Height, -24);
    EXPECT_EQ(form.laOne->Font().Style, fsBold);
    EXPECT_EQ(form.laOne->Font().Color, clActiveCaption);
    // Setting font properties in the text ends inheritance from the parent. The button sets none
    // and still has ParentFont true below.
    EXPECT_FALSE(form.laOne->ParentFont());
    EXPECT_TRUE(form.laOne->WordWrap());

    // The button finds its action, declared after it in the text.
    ASSERT_NE(form.bnGo, nullptr);
    EXPECT_EQ(form.bnGo->Action(), form.acGo);
    EXPECT_EQ(form.acGo->Tag(), 7);
    EXPECT_TRUE(form.bnGo->ParentFont());
    // The text has no property for this link; it follows from acGo being nested inside alList.
    EXPECT_EQ(form.acGo->ActionList(), form.alList);

    // Events are bound to the form's methods.
    form.bnGo->Click();
    // The button names no handler of its own: the click passes through acGo, whose OnExecute is
    // Go.
    EXPECT_EQ(form.goes, 1);
    EXPECT_FALSE(form.CloseQuery());
}

// One faulty description and the error it must produce. Name only labels the case in the test
// output.
struct TBadForm {
    const char* Name;
    std::string Text;
    const char* Message;  // the whole message: names the offender and the line
};

const TBadForm kBadForms[] = {
    {"unknown_class", Replace(kGood, "bnGo: TButton", "bnGo: TFancyButton"),
     "form TTESTFORM line 19: unknown class TFancyButton"},
    {"unknown_property", Replace(kGood, "WordWrap = True", "WordWarp = True"),
     "form TTESTFORM line 17: unknown property WordWarp of TLabel"},
    {"unknown_field", Replace(kGood, "object laOne: TLabel", "object laTwo: TLabel"),
     "form TTESTFORM line 6: component laTwo has no field in fmTest"},
    {"field_of_other_class",
     Replace(kGood, "object alList: TActionList\n    object acGo: TAction\n      Tag = 7\n      OnExecute = Go\n    end",
             "object alList: TLabel"),
     "form TTESTFORM line 27: field alList does not fit the component's class"},
    {"field_without_component",
     Replace(kGood, "  object bnGo: TButton\n    Left = 100\n    Top = 70\n    Width = 75\n    Height = 25\n    Action = acGo\n    Default = True\n  end\n", ""),
     "form TTESTFORM line 1: field bnGo of TTestForm has no component"},
    {"unknown_method", Replace(kGood, "OnExecute = Go", "OnExecute = Went"),
     "form TTESTFORM line 30: method Went not found in fmTest"},
    {"method_of_other_signature", Replace(kGood, "OnExecute = Go", "OnExecute = Query"),
     "form TTESTFORM line 30: method Query does not fit event OnExecute"},
    {"unknown_action", Replace(kGood, "Action = acGo", "Action = acStop"),
     "form TTESTFORM line 24: component acStop not found"},
    {"action_of_other_class", Replace(kGood, "Action = acGo", "Action = laOne"),
     "form TTESTFORM line 24: laOne is not an action"},
    {"close_query_of_other_signature", Replace(kGood, "OnCloseQuery = Query", "OnCloseQuery = Go"),
     "form TTESTFORM line 5: method Go does not fit event OnCloseQuery"},
    {"auto_size", Replace(kGood, "WordWrap = True", "AutoSize = True"),
     "form TTESTFORM line 17: AutoSize True is not supported"},
    {"wrong_value_kind", Replace(kGood, "Left = 8", "Left = '8'"), "form TTESTFORM line 8: expected a number"},
    {"unknown_enum", Replace(kGood, "taCenter", "taMiddle"), "form TTESTFORM line 13: unknown value taMiddle"},
    {"unknown_set_element", Replace(kGood, "[fsBold]", "[fsHeavy]"),
     "form TTESTFORM line 15: unknown set element fsHeavy"},
    {"wrong_root_class", Replace(kGood, "fmTest: TTestForm", "fmTest: TOtherForm"),
     "form TTESTFORM line 1: the form describes TOtherForm, not TTestForm"},
    {"control_in_action_list", Replace(kGood, "object acGo: TAction", "object acGo: TLabel"),
     "form TTESTFORM line 28: TLabel cannot be placed in alList"},
    {"duplicate_property", Replace(kGood, "Top = 9", "Top = 9\n    Top = 10"),
     "form TTESTFORM line 10: property Top set twice"},
    {"missing_end", Replace(kGood, "  end\nend\n", "  end\n"), "form TTESTFORM line 33: missing 'end' of fmTest"},
    {"unterminated_string", Replace(kGood, "'test'", "'test"), "form TTESTFORM line 2: unterminated string"},
    {"missing_equals", Replace(kGood, "Left = 8", "Left 8"), "form TTESTFORM line 8: expected '='"},
    {"text_after_end", kGood + "object x: TLabel\nend\n", "form TTESTFORM line 34: text after the final end"},
    {"number_too_large", Replace(kGood, "Left = 8", "Left = 99999999999"),
     "form TTESTFORM line 8: number out of range"},
    {"empty", "", "form TTESTFORM line 1: expected 'object'"},
    // Values the layer does not implement, because no form of the program uses them.
    {"border_none", Replace(kGood, "  ClientWidth", "  BorderStyle = bsNone\n  ClientWidth"),
     "form TTESTFORM line 3: BorderStyle bsNone is not supported"},
    {"border_single", Replace(kGood, "  ClientWidth", "  BorderStyle = bsSingle\n  ClientWidth"),
     "form TTESTFORM line 3: BorderStyle bsSingle is not supported"},
    {"border_sizeable", Replace(kGood, "  ClientWidth", "  BorderStyle = bsSizeable\n  ClientWidth"),
     "form TTESTFORM line 3: BorderStyle bsSizeable is not supported"},
    {"position_designed", Replace(kGood, "  ClientWidth", "  Position = poDesigned\n  ClientWidth"),
     "form TTESTFORM line 3: Position poDesigned is not supported"},
    {"right_justified", Replace(kGood, "taCenter", "taRightJustify"),
     "form TTESTFORM line 13: unknown value taRightJustify"},
    {"bottom_layout", Replace(kGood, "WordWrap = True", "Layout = tlBottom"),
     "form TTESTFORM line 17: unknown value tlBottom"},
    {"italic", Replace(kGood, "[fsBold]", "[fsBold, fsItalic]"), "form TTESTFORM line 15: unknown set element fsItalic"},
    {"underline", Replace(kGood, "[fsBold]", "[fsUnderline]"), "form TTESTFORM line 15: unknown set element fsUnderline"},
    {"strike_out", Replace(kGood, "[fsBold]", "[fsStrikeOut]"), "form TTESTFORM line 15: unknown set element fsStrikeOut"},
};

TEST(FormReader, FaultsNameTheOffenderAndLineAndLeaveNothingBuilt) {
    for (const TBadForm& bad : kBadForms) {
        SCOPED_TRACE(bad.Name);
        TTestForm form(nullptr);
        try {
            form.Read(bad.Text);
            // Records the failure without leaving the loop, so the state checks below and the
            // remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const EFormError& e) {
            // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(e.what(), bad.Message);
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_EQ(form.ControlCount(), 0);
        EXPECT_EQ(form.laOne, nullptr);
        EXPECT_EQ(form.bnGo, nullptr);
        EXPECT_EQ(form.acGo, nullptr);
        // The form itself as it was.
        EXPECT_EQ(form.Name(), "");
        EXPECT_EQ(form.Caption(), "");
        EXPECT_EQ(form.ClientWidth(), 0);
        EXPECT_FALSE(form.OnCloseQuery);
    }
}

TEST(FormReader, DeepNestingIsRefusedNotOverflowed) {
    std::string text = "object fmTest: TTestForm\n";
    // No object is closed, so each one nests inside the one before, 10000 levels below the form. A
    // reader that recurses needs a depth limit, because running out of stack ends the process and
    // cannot be caught as an exception. Only the exception type is checked, which leaves the limit
    // and its wording free to change.
    for (int i = 0; i < 10000; ++i) text += "object TPage\n";
    TTestForm form(nullptr);
    EXPECT_THROW(form.Read(text), EFormError);
}

}  // namespace
