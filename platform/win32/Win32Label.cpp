// A label has no window of its own: its parent paints it, with the other
// labels in creation order, and a transparent one only draws its glyphs, so
// what lies below (the shadow label) shows through. Labels take no part in
// the mouse or the keyboard.
#include "Win32Fonts.h"
#include "Win32Peer.h"
#include "Win32Text.h"
#include "platform/Win32Native.h"

namespace platform::win32 {

namespace {

class TLabelPeer final : public TControlPeer {
public:
    explicit TLabelPeer(TLabel& label) : FLabel(label) {
        FFont = CreateFontFor(label.Font());
        FText = ToWide(label.Caption());
        FPainted = Rect();
        Invalidate(FPainted);
    }

    ~TLabelPeer() override { Invalidate(FPainted); }

    void Changed(TChange what) override {
        switch (what) {
            case TChange::Font: FFont = CreateFontFor(FLabel.Font()); break;
            case TChange::Caption: FText = ToWide(FLabel.Caption()); break;
            default: break;
        }
        // Whatever changed, the old place and the new are painted afresh.
        Invalidate(FPainted);
        FPainted = Rect();
        Invalidate(FPainted);
    }

    void Paint(HDC dc) {
        if (!FLabel.Visible()) return;
        const RECT bounds = Rect();
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        if (!FLabel.Transparent()) {
            TBrushHandle brush(CreateSolidBrush(ToColorRef(FLabel.Color())));
            FillRect(dc, &bounds, brush.Get());
        }
        const TSelect font(dc, FFont.Get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, FLabel.Enabled() ? ToColorRef(FLabel.Font().Color) : GetSysColor(COLOR_GRAYTEXT));
        // The text as it stands: no ampersand prefixes, as on the other backends.
        UINT format = DT_NOPREFIX | DT_EXPANDTABS;
        format |= FLabel.Alignment() == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
        if (FLabel.WordWrap()) format |= DT_WORDBREAK;
        RECT text = bounds;
        if (FLabel.Layout() != TTextLayout::tlTop) {
            // DrawText centres vertically only single lines: measure first.
            RECT measured = bounds;
            DrawTextW(dc, FText.c_str(), int(FText.size()), &measured, format | DT_CALCRECT);
            const int free = (bounds.bottom - bounds.top) - (measured.bottom - measured.top);
            text.top += free / 2;
            text.bottom = text.top + (measured.bottom - measured.top);
        }
        DrawTextW(dc, FText.c_str(), int(FText.size()), &text, format | DT_NOCLIP);
        RestoreDC(dc, saved);
    }

    const std::wstring& Text() const { return FText; }

private:
    RECT Rect() const {
        return {FLabel.Left(), FLabel.Top(), FLabel.Left() + FLabel.Width(), FLabel.Top() + FLabel.Height()};
    }

    void Invalidate(const RECT& r) const {
        if (HWND parent = TWin32Peer::HandleOf(FLabel.Parent())) InvalidateRect(parent, &r, TRUE);
    }

    TLabel& FLabel;
    TFontHandle FFont;
    std::wstring FText;
    RECT FPainted{};
};

}  // namespace

void PaintLabels(const TWinControl& parent, HDC dc) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* peer = dynamic_cast<TLabelPeer*>(parent.Controls(i)->Peer())) peer->Paint(dc);
}

HWND NativeHandle(const TControl& control) { return TWin32Peer::HandleOf(&control); }

std::wstring LabelText(const TLabel& label) {
    auto* peer = dynamic_cast<TLabelPeer*>(label.Peer());
    return peer ? peer->Text() : std::wstring();
}

bool LabelShown(const TLabel& label) {
    if (!dynamic_cast<TLabelPeer*>(label.Peer())) return false;
    for (const TControl* c = &label; c; c = c->Parent())
        if (!c->Visible()) return false;
    // The parent's window shows what the core says it does.
    HWND parent = TWin32Peer::HandleOf(label.Parent());
    return parent && IsWindowVisible(parent);
}

}  // namespace platform::win32

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<win32::TLabelPeer>(label);
}
