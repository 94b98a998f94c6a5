// Colours and fonts as the form describes them.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Cp1251.h"

namespace platform {

// An RGB value 0x00BBGGRR, or a system colour: 0x80000000 | COLOR_xxx index,
// resolved by the backend from the desktop's scheme.
using TColor = std::int32_t;
inline constexpr TColor kSystemColor = TColor(0x80000000);
inline constexpr TColor clActiveCaption = kSystemColor | 2;
inline constexpr TColor clInactiveCaption = kSystemColor | 3;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clBtnFace = kSystemColor | 15;

constexpr bool IsSystemColor(TColor c) { return (c & kSystemColor) != 0; }
constexpr int SystemColorIndex(TColor c) { return c & 0xFF; }

// Readable headings whatever the desktop's scheme: the colour of a heading
// (the active caption's) keeps the contrast that large text needs against
// the page (the button face's), and its shadow (the inactive caption's)
// enough to be seen.
inline constexpr double kHeadingContrast = 3.0;
inline constexpr double kShadowContrast = 2.0;
// The keyboard's focus mark stands out from what it is drawn on as much.
inline constexpr double kFocusMarkContrast = 3.0;

// The contrast ratio of two RGB colours, 1 to 21, as the accessibility
// guidelines for the web define it.
double ContrastRatio(TColor a, TColor b);
// The colour itself when it has the ratio against the ground; else moved
// toward black on a light ground, toward white on a dark one, just until it
// has it (or as far as it goes).
TColor WithContrast(TColor color, TColor ground, double ratio);

// Text never cut off, whatever face the system gives for the form's: a
// label whose text would overflow its box draws it smaller, from the font's
// own size (in pixels) down one pixel at a time to a floor of seven tenths
// of it, taking the first size at which fits says it fits; at the floor it
// stays, fitting or not.
int FittingPixelSize(int pixels, const std::function<bool(int pixels)>& fits);

inline constexpr int DEFAULT_CHARSET = 1;

enum TFontStyle : std::uint8_t { fsBold = 1 };
using TFontStyles = std::uint8_t;

struct TFont {
    AnsiString Name = "MS Sans Serif";
    // Negative: character height in pixels; positive: cell height.
    int Height = -11;
    TColor Color = clWindowText;
    int Charset = DEFAULT_CHARSET;
    TFontStyles Style = 0;

    bool operator==(const TFont&) const = default;
};

}  // namespace platform
