// No text is cut off, whatever face the system gives for the form's
// "MS Sans Serif": every label paints all the pixels its text has, at the
// size its box allows.
#include <cstdio>
#include <cstdlib>

#include "EveryText.h"
#include "PagePicture.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

std::string FaceAndSize(HFONT font) {
    LOGFONTW lf{};
    GetObjectW(font, sizeof lf, &lf);
    char text[LF_FACESIZE + 16];
    std::snprintf(text, sizeof text, "%ls %ld", lf.lfFaceName, lf.lfHeight);
    return text;
}

// The pixels the text paints on the page inside the label's box, and as
// many as the same text drawn with nothing to stop it (a heading's shadow
// adds to the first); a centred text touches neither side of its box (a
// line too wide is cut at both).
void ExpectWhole(const TLabel& label) {
    SCOPED_TRACE(label.Name() + ": " + cp1251::ToUtf8(label.Caption()));
    HWND page = win32::NativeHandle(*label.Parent());
    ASSERT_NE(page, nullptr);
    const TPagePicture picture(page);
    const RECT box{label.Left(), label.Top(), label.Left() + label.Width(), label.Top() + label.Height()};
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    const std::vector<COLORREF> solids = picture.Solids(box, ground, 1);
    ASSERT_FALSE(solids.empty()) << "nothing painted";
    const COLORREF ink = solids[0];
    const int shown = picture.Differing(ground, box);

    const std::wstring text = win32::LabelText(label);
    const RECT textBox = win32::LabelTextBox(label);
    const int margin = 200;
    const TPagePicture unbounded(label.Width() + 2 * margin, 2000, ground, [&](HDC dc) {
        SelectObject(dc, win32::LabelFont(label));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ink);
        RECT r{margin, margin, margin + int(textBox.right - textBox.left), 2000 - margin};
        DrawTextW(dc, text.c_str(), int(text.size()), &r, win32::LabelFormat(label) | DT_NOCLIP);
    });
    const int whole = unbounded.Differing(ground, {0, 0, unbounded.Width(), unbounded.Height()});
    std::printf("%-12s %-24s: %5d of %5d pixels of text shown\n", label.Name().c_str(),
                FaceAndSize(win32::LabelFont(label)).c_str(), shown, whole);
    EXPECT_GE(shown, whole * 995 / 1000);
    if (label.Alignment() == TAlignment::taCenter) {
        EXPECT_EQ(picture.Count(ink, {box.left, box.top, box.left + 1, box.bottom}).Pixels +
                      picture.Count(ink, {box.right - 1, box.top, box.right, box.bottom}).Pixels,
                  0)
            << "centred text touches the box's side";
    }
}

using TextFit = WindowFixture;

TEST_F(TextFit, EveryTextShowsWhole) { ForEveryText(*this, ExpectWhole); }

TEST_F(TextFit, LongAnswerShowsWhole) { ForLongAnswer(*this, ExpectWhole); }

// Texts of one role side by side share one size: where one answer of a
// question must be drawn smaller, the other two are drawn at its size.
TEST_F(TextFit, AnswersOfAQuestionShareOneSize) {
    ExpectAnswersAtOneSize(*this, [](const TLabel& l) {
        LOGFONTW lf{};
        GetObjectW(win32::LabelFont(l), sizeof lf, &lf);
        return int(std::abs(lf.lfHeight));
    });
}

}  // namespace
