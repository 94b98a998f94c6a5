// The looks a desktop can give the window: the style and the colour scheme,
// set before the window is made, as at start-up.
#pragma once

#include <string>

#include "Pass.h"

namespace testing_support {

struct TLook {
    const char* Name;
    const char* Style;  // empty: the style Qt picked at start-up
    bool Dark;
};

inline void PrintTo(const TLook& look, std::ostream* out) {
    *out << look.Name << " (style " << (*look.Style ? look.Style : "Qt's own") << (look.Dark ? ", dark)" : ", light)");
}
inline std::string LookName(const ::testing::TestParamInfo<TLook>& info) { return info.param.Name; }

inline const TLook kLooks[] = {
    {"DefaultStyle", "", false},
    {"WindowsStyle", "windows", false},
    {"DefaultStyleDark", "", true},
    {"WindowsStyleDark", "windows", true},
};

// Opens the window in the look of the case; puts the start-up look back.
class LookFixture : public WindowFixture, public ::testing::WithParamInterface<TLook> {
public:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testing_support
