// The core's rules for controls, without a window: a radio group's checks,
// Tab stop and arrow keys; who deletes what, and in which order; scaling to
// another screen density, rounded as Windows rounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// Three radio buttons on a page, created in one order and tabbed in another
// (tab order 2, 0, 1), and one button on a second page.
struct RadioGroup : ::testing::Test {
    RadioGroup() {
        for (int i = 0; i < 3; ++i) {
            radios[i] = new TRadioButton(&page);
            radios[i]->SetName("rb" + std::to_string(i));
            radios[i]->SetParent(&page);
        }
        radios[0]->SetTabOrder(2);
        radios[1]->SetTabOrder(0);
        radios[2]->SetTabOrder(1);
        other = new TRadioButton(&otherPage);
        other->SetParent(&otherPage);
    }

    std::vector<bool> Checked() const { return {radios[0]->Checked(), radios[1]->Checked(), radios[2]->Checked()}; }
    std::vector<bool> TabStops() const {
        return {radios[0]->IsTabStop(), radios[1]->IsTabStop(), radios[2]->IsTabStop()};
    }

    TPage page{nullptr};
    TPage otherPage{nullptr};
    TRadioButton* radios[3] = {};
    TRadioButton* other = nullptr;
};

TEST_F(RadioGroup, TheButtonsOfOneParentAreOneGroupInTabOrder) {
    EXPECT_EQ(radios[0]->Group(), (std::vector<TRadioButton*>{radios[1], radios[2], radios[0]}));
    EXPECT_EQ(other->Group(), std::vector<TRadioButton*>{other});
}

TEST_F(RadioGroup, CheckingOneClearsTheOthersOfItsGroupOnly) {
    other->SetChecked(true);
    radios[0]->SetChecked(true);
    radios[2]->SetChecked(true);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(other->Checked());
    // Clearing the checked one leaves none checked.
    radios[2]->SetChecked(false);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
}

TEST_F(RadioGroup, TheTabStopIsTheCheckedButtonElseTheFirstInTabOrder) {
    EXPECT_EQ(TabStops(), (std::vector<bool>{false, true, false}));
    radios[0]->SetChecked(true);
    EXPECT_EQ(TabStops(), (std::vector<bool>{true, false, false}));
    radios[0]->SetChecked(false);
    EXPECT_EQ(TabStops(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioGroup, ArrowsMoveInTabOrderAroundTheGroupPastUnavailableButtons) {
    struct TMove {
        int From, Step, To;
    };
    // Tab order: radios[1], radios[2], radios[0].
    const TMove moves[] = {{1, +1, 2}, {2, +1, 0}, {0, +1, 1}, {1, -1, 0}, {0, -1, 2}};
    for (const TMove& m : moves) {
        SCOPED_TRACE(std::to_string(m.From) + (m.Step > 0 ? " down" : " up"));
        radios[m.From]->MoveInGroup(m.Step);
        EXPECT_TRUE(radios[m.To]->Checked());
        const auto checked = Checked();
        EXPECT_EQ(std::count(checked.begin(), checked.end(), true), 1);
    }
    radios[2]->SetEnabled(false);
    radios[1]->MoveInGroup(+1);
    EXPECT_TRUE(radios[0]->Checked());
    radios[0]->SetVisible(false);
    radios[1]->MoveInGroup(+1);
    EXPECT_TRUE(radios[1]->Checked());
}

TEST_F(RadioGroup, TheUserCannotCheckAnUnavailableButton) {
    radios[1]->SetEnabled(false);
    radios[1]->UserCheck();
    EXPECT_FALSE(radios[1]->Checked());
    radios[0]->UserCheck();
    EXPECT_TRUE(radios[0]->Checked());
}

// Records its own deletion; looks up an earlier sibling while it goes.
class TProbe : public TComponent {
public:
    TProbe(TComponent* owner, std::string name, std::vector<std::string>& log, TProbe* needs = nullptr)
        : TComponent(owner), FName(std::move(name)), FLog(log), FNeeds(needs) {}
    ~TProbe() override { FLog.push_back(FName + (FNeeds ? " with " + FNeeds->FName : "")); }

private:
    std::string FName;
    std::vector<std::string>& FLog;
    TProbe* FNeeds;
};

TEST(Ownership, AnOwnerDeletesWhatItOwnsLastCreatedFirst) {
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        auto* first = new TProbe(&owner, "first", log);
        auto* second = new TProbe(&owner, "second", log, first);
        new TProbe(second, "inner", log);
        new TProbe(&owner, "third", log, first);
        EXPECT_EQ(owner.ComponentCount(), 3);
    }
    // A later one finds an earlier one it refers to still there; what a
    // component owns goes with it, once its own destructor has run.
    EXPECT_EQ(log, (std::vector<std::string>{"third with first", "second with first", "inner", "first"}));
}

TEST(Ownership, AComponentDeletedByOtherMeansLeavesItsOwner) {
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        new TProbe(&owner, "kept", log);
        auto* gone = new TProbe(&owner, "gone", log);
        delete gone;
        ASSERT_EQ(owner.ComponentCount(), 1);
        EXPECT_EQ(owner.Components(0)->Name(), "");
        EXPECT_EQ(owner.FindComponent("gone"), nullptr);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"gone", "kept"}));
}

TEST(Ownership, AParentThatGoesFirstLeavesChildrenOwnedElsewhereWithoutIt) {
    TComponent owner(nullptr);
    auto* page = new TPage(&owner);
    auto* radio = new TRadioButton(&owner);
    radio->SetParent(page);
    ASSERT_EQ(page->ControlCount(), 1);
    delete page;
    EXPECT_EQ(radio->Parent(), nullptr);
    // Alone, it is a group of one.
    EXPECT_EQ(radio->Group(), std::vector<TRadioButton*>{radio});
}

// MulDiv as Windows has it: the exact quotient rounded half away from zero,
// for negative values (a font's height in pixels, a position left of the
// parent) as for positive ones.
TEST(Scaling, RoundsHalfAwayFromZeroOnBothSides) {
    struct TCase {
        int Value, M, D, Scaled;
    };
    const TCase cases[] = {
        {11, 3, 2, 17},   {-11, 3, 2, -17}, {13, 144, 96, 20}, {-13, 144, 96, -20},
        {10, 3, 2, 15},   {-10, 3, 2, -15}, {7, 1, 3, 2},      {-7, 1, 3, -2},
        {5, 1, 2, 3},     {-5, 1, 2, -3},   {1, 1, 3, 0},      {-1, 1, 3, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value) + " * " + std::to_string(c.M) + " / " + std::to_string(c.D));
        TLabel label(nullptr);
        label.SetParentFont(false);
        TFont font = label.Font();
        font.Height = c.Value;
        label.SetFont(font);
        label.SetBounds(c.Value, c.Value, 0, 0);
        label.ScaleBy(c.M, c.D);
        EXPECT_EQ(label.Font().Height, c.Scaled);
        EXPECT_EQ(label.Left(), c.Scaled);
        EXPECT_EQ(label.Top(), c.Scaled);
    }
}

}  // namespace
