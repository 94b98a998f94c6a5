// The answers' labels as the keyboard takes the focus through them, for the
// backends' checks of the focus mark: each backend says how it pictures a
// label and how many pixels two pictures differ in.
#pragma once

#include <cstdio>
#include <functional>

#include "Pass.h"

namespace testing_support {

// Enter to the first question, Tab to the first answer, Down twice to the
// third, Tab on to the button: the label of the focused answer changes as
// its answer takes the focus and changes back as it gives it up.
template <class TPicture>
void ExpectMarkFollowsTheKeyboard(WindowFixture& f, const std::function<TPicture(const platform::TLabel&)>& picture,
                                  const std::function<int(const TPicture&, const TPicture&)>& differing) {
    TfmMain& w = f.W();
    f.driver->Press(TKey::Enter);
    f.driver->Press(TKey::Tab);
    ASSERT_TRUE(f.driver->NativeFocused(*w.rbAnswer1));
    const TPicture first = picture(*w.laAnswer1);
    const TPicture thirdBefore = picture(*w.laAnswer3);
    f.driver->Press(TKey::Down);
    f.driver->Press(TKey::Down);
    ASSERT_TRUE(f.driver->NativeFocused(*w.rbAnswer3));
    const TPicture third = picture(*w.laAnswer3);
    const TPicture firstAfter = picture(*w.laAnswer1);
    f.driver->Press(TKey::Tab);
    ASSERT_TRUE(f.driver->NativeFocused(*w.bnClick));
    const TPicture thirdLeft = picture(*w.laAnswer3);

    const int gained = differing(thirdBefore, third), lost = differing(third, thirdLeft);
    const int moved = differing(first, firstAfter), stays = differing(thirdBefore, thirdLeft);
    std::printf("answer 3: %d pixels change as it takes the focus, %d as it gives it up; answer 1: %d; "
                "answer 3 before and after: %d\n", gained, lost, moved, stays);
    // A frame around a line of text: more than a hundred pixels.
    EXPECT_GT(gained, 100);
    EXPECT_GT(lost, 100);
    EXPECT_GT(moved, 100);
    EXPECT_EQ(stays, 0) << "the mark stays after the focus has gone";
}

}  // namespace testing_support
