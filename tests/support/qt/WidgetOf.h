// The Qt widget of a control, for tests that look at it directly.
#pragma once

#include "platform/Controls.h"

class QWidget;

namespace testing_support {

// Every Qt peer's widget carries its control's address, so the tests find
// it without reaching into the backend; throws when there is none.
QWidget* WidgetOf(const platform::TControl& control);

}  // namespace testing_support
