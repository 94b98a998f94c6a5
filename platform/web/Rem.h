// A length of the form in the page's CSS, shared by the backend and by the
// resource compiler that writes the start page into the page: the two must
// write the same, or the program would lay out again what it takes over.
#pragma once

#include <cstdio>
#include <string>

namespace platform::web {

// Pixels at 96 dpi as rem, 16 px to 1 rem, so that the window scales with
// the page's root font size as a desktop scales the form with the screen's
// density (the reader's 32 px is 192 dpi). A sixteenth has four decimals at
// most: the length is exact.
inline std::string ToRem(int pixels) {
    char css[32];
    std::snprintf(css, sizeof css, "%.4f", pixels / 16.0);
    std::string out = css;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out + "rem";
}

}  // namespace platform::web
