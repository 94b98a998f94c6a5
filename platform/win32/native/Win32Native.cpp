/*
 * Reads labels back by calling LabelDrawing afresh for each query, so nothing is cached here; a
 * label without a drawing yields an empty value.
 */
#include "platform/Win32Native.h"

#include "Win32Label.h"
#include "Win32Peer.h"

namespace platform::win32 {

HWND NativeHandle(const TControl& control) { return TWin32Peer::HandleOf(&control); }

std::wstring LabelText(const TLabel& label) {
    const auto drawing = LabelDrawing(label);
    return drawing ? drawing->Text : std::wstring();
}

HFONT LabelFont(const TLabel& label) {
    const auto drawing = LabelDrawing(label);
    return drawing ? drawing->Font : nullptr;
}

// Zero is also DT_LEFT | DT_TOP, so it alone doesn't prove that a drawing is absent.
UINT LabelFormat(const TLabel& label) {
    const auto drawing = LabelDrawing(label);
    return drawing ? drawing->Format : 0;
}

RECT LabelTextBox(const TLabel& label) {
    const auto drawing = LabelDrawing(label);
    return drawing ? drawing->TextBox : RECT{};
}

bool LabelShown(const TLabel& label) {
    if (!LabelDrawing(label) || !label.VisibleWithParents()) return false;
    // The parent's window shows what the core says it does.
    HWND parent = TWin32Peer::HandleOf(label.Parent());
    // IsWindowVisible also checks the ancestors' WS_VISIBLE, so a hidden top-level window gives
    // false.
    return parent && IsWindowVisible(parent);
}

}  // namespace platform::win32
