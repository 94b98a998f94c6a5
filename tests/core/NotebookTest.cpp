// The notebook's pages are its page children: counted, ordered and shown
// from them, so a page that goes is gone from the notebook too.
#include <gtest/gtest.h>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

struct TNotebookFixture : ::testing::Test {
    TNotebookFixture() {
        notebook.SetBounds(8, 8, 300, 200);
        for (const char* name : {"Start", "Question", "Done"}) {
            auto* page = new TPage(&notebook);
            page->SetCaption(name);
            page->SetBounds(5, 5, 10, 10);  // a page fills its notebook whatever it is given
            page->SetParent(&notebook);
        }
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < notebook.PageCount(); ++i) shown.push_back(notebook.Pages(i)->Visible());
        return shown;
    }

    TNotebook notebook{nullptr};
};

TEST_F(TNotebookFixture, PagesAreTheChildrenInOrderAndFillTheNotebook) {
    ASSERT_EQ(notebook.PageCount(), 3);
    EXPECT_EQ(notebook.Pages(0)->Caption(), "Start");
    EXPECT_EQ(notebook.Pages(2)->Caption(), "Done");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    notebook.SetBounds(0, 0, 400, 250);
    for (int i = 0; i < notebook.PageCount(); ++i) {
        const TPage& page = *notebook.Pages(i);
        EXPECT_EQ((std::vector<int>{page.Left(), page.Top(), page.Width(), page.Height()}),
                  (std::vector<int>{0, 0, 400, 250}));
    }
}

TEST_F(TNotebookFixture, ShowsExactlyTheChosenPage) {
    notebook.SetPageIndex(2);
    EXPECT_EQ(notebook.PageIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    notebook.SetPageIndex(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(TNotebookFixture, AnIndexOutsideThePagesChangesNothing) {
    notebook.SetName("nbMain");
    notebook.SetPageIndex(1);
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        try {
            notebook.SetPageIndex(index);
            ADD_FAILURE() << "no exception";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), "page index " + std::to_string(index) + " outside the notebook nbMain (3 pages)");
        }
        EXPECT_EQ(notebook.PageIndex(), 1);
        EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
        EXPECT_THROW(notebook.Pages(index), ERangeError);
    }
}

TEST_F(TNotebookFixture, APageThatGoesLeavesTheNotebook) {
    delete notebook.Pages(1);
    ASSERT_EQ(notebook.PageCount(), 2);
    EXPECT_EQ(notebook.Pages(1)->Caption(), "Done");
    notebook.SetPageIndex(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    EXPECT_THROW(notebook.SetPageIndex(2), ERangeError);
}

TEST_F(TNotebookFixture, OtherChildrenAreNoPages) {
    auto* label = new TLabel(&notebook);
    label->SetParent(&notebook);
    EXPECT_EQ(notebook.PageCount(), 3);
    EXPECT_EQ(notebook.ControlCount(), 4);
    notebook.SetPageIndex(0);
    EXPECT_TRUE(label->Visible());
}

}  // namespace

// After a change of page a click within the double-click time is taken for
// the rest of a double click; the time counts to its last millisecond, and
// a click before the change (a clock going back) is none, and without
// a double-click time nothing is guarded.
TEST(DoubleClickTime, CountsToItsLastMillisecond) {
    using namespace std::chrono_literals;
    const struct {
        std::chrono::nanoseconds Elapsed;
        bool Within;
    } cases[] = {
        {0ns, true}, {399ms, true}, {400ms, true}, {400ms + 999us, true},
        {401ms, false}, {2s, false}, {-1ms, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InDoubleClickTime(c.Elapsed, 400), c.Within) << c.Elapsed.count() << " ns";
    EXPECT_FALSE(InDoubleClickTime(0ns, 0)) << "no double-click time, no guard";
}
