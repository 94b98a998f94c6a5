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
};
std::optional<TLabelDrawing> LabelDrawing(const TLabel& label);

}  // namespace platform::win32
