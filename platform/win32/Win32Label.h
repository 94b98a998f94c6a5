// Labels have no window: their parent paints them, in creation order.
#pragma once

#include <optional>
#include <string>

#include "platform/Win32Api.h"

namespace platform::win32 {

void PaintLabels(const TWinControl& parent, HDC dc);
// Paints the label afresh, e.g. when its control's focus changed.
void RepaintLabel(const TLabel& label);

// What a label's peer draws; nothing before the label has a peer.
struct TLabelDrawing {
    const std::wstring& Text;
    HFONT Font;
    UINT Format;  // for DrawText
    RECT TextBox;  // in the parent's pixels
};
std::optional<TLabelDrawing> LabelDrawing(const TLabel& label);

// The label of the parent that takes a click at the point (in the parent's
// client pixels), the topmost one, or null (TLabel::TakesClicks).
TLabel* ClickableLabelAt(const TWinControl& parent, POINT at);

}  // namespace platform::win32
