/*
 * Puts a box's code page 1251 texts into a UTF-8 sentence; YesNo alone decides between No and OK.
 */
#include "Driver.h"

#include "platform/Cp1251.h"

namespace testing_support {

std::string UnpreparedBox(const TBoxSeen& box) {
    return "a message box that no test prepared an answer for: \"" + platform::cp1251::ToUtf8(box.Text) +
           "\" (caption \"" + platform::cp1251::ToUtf8(box.Caption) + "\"), answered " +
           (box.YesNo ? "No" : "OK");
}

}  // namespace testing_support
