// Every text of the test in the label that shows it, for the checks of how
// the labels draw them.
#pragma once

#include <functional>

#include "Pass.h"

namespace testing_support {

// Takes the window through the test by mouse and calls check on each label
// while it shows one of the texts: the title and the introduction, every
// question with its answers, and every rank with its description.
void ForEveryText(WindowFixture& window, const std::function<void(const platform::TLabel&)>& check);

// Takes the window through the six questions and, on each, checks that
// its three answers are drawn at one size: textSize gives the size a label
// draws its text at.
void ExpectAnswersAtOneSize(WindowFixture& window, const std::function<int(const platform::TLabel&)>& textSize);

// Shows an answer of some 160 characters, as long as answers may run (the
// longest answer of the test, continued by the start of the next longest),
// and calls check on its label.
void ForLongAnswer(WindowFixture& window, const std::function<void(const platform::TLabel&)>& check);

}  // namespace testing_support
