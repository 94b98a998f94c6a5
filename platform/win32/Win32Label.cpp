// A label has no window of its own: its parent paints it, with the other
// labels in creation order, and a transparent one only draws its glyphs, so
// what lies below (the shadow label) shows through. A text that would not
// fit its box at the font's size is drawn smaller, and so are its siblings'
// (TLabel::TextSiblings); that is measured when the label is first drawn,
// not before the window shows. A label that speaks for a caption-less
// control draws that control's focus mark around its text, and keeps its
// text clear of it, as a radio button's own caption is.
// Labels take no part in the keyboard, nor in the mouse but where one is a
// radio button's caption: its parent passes the click on (ClickableLabelAt).
#include "Win32Label.h"

#include <cstdlib>

#include "Win32Fonts.h"
#include "Win32Peer.h"
#include "Win32Text.h"

namespace platform::win32 {

namespace {

// The room the focus mark takes beside the text of a label that shows one,
// with two pixels of air; above and below, the line's leading gives the air.
constexpr int kMarkRoom = 3;

class TLabelPeer final : public TControlPeer {
public:
    explicit TLabelPeer(TLabel& label) : FLabel(label) {
        FText = ToWide(label.Caption());
        FPainted = Rect();
        Invalidate(FPainted);
    }

    ~TLabelPeer() override { Invalidate(FPainted); }

    void Changed(TChange what) override {
        switch (what) {
            case TChange::Caption:
                FText = ToWide(FLabel.Caption());
                Remeasure();
                break;
            case TChange::Font:
            case TChange::Bounds:
            case TChange::TextPlacement: Remeasure(); break;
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
        const TSelect font(dc, Font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, FLabel.Enabled() ? ToColorRef(FLabel.Font().Color) : GetSysColor(COLOR_GRAYTEXT));
        const UINT format = Format();
        RECT text = TextBox();
        if (FLabel.Layout() != TTextLayout::tlTop) {
            // DrawText centres vertically only single lines: measure first.
            RECT measured = text;
            DrawTextW(dc, FText.c_str(), int(FText.size()), &measured, format | DT_CALCRECT);
            const int free = (text.bottom - text.top) - (measured.bottom - measured.top);
            text.top += free / 2;
            text.bottom = text.top + (measured.bottom - measured.top);
        }
        DrawTextW(dc, FText.c_str(), int(FText.size()), &text, format | DT_NOCLIP);
        if (ShowsFocus()) {
            // Where a radio button draws its own: around the text.
            RECT mark = text;
            DrawTextW(dc, FText.c_str(), int(FText.size()), &mark, format | DT_CALCRECT);
            if (FLabel.Alignment() == TAlignment::taCenter)
                OffsetRect(&mark, ((text.right - text.left) - (mark.right - mark.left)) / 2, 0);
            InflateRect(&mark, kMarkRoom, 1);
            ++mark.bottom;  // clear of the descenders
            IntersectRect(&mark, &mark, &bounds);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, ToColorRef(FLabel.Color()));
            DrawFocusRect(dc, &mark);
        }
        RestoreDC(dc, saved);
    }

    // The control the label speaks for has the focus, and the window shows
    // keyboard cues (the system hides them until the keyboard is used,
    // WM_UPDATEUISTATE).
    bool ShowsFocus() const {
        HWND control = TWin32Peer::HandleOf(FLabel.FocusControl());
        return control && GetFocus() == control && !FText.empty() &&
               !(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
    }

    void Repaint() const { Invalidate(FPainted); }

    const std::wstring& Text() const { return FText; }
    // The font the text is drawn in, fitted to the box on first use.
    HFONT Font() const {
        if (!FFont) Fit();
        return FFont.Get();
    }

    UINT Format() const {
        // The text as it stands: no ampersand prefixes, as on the other backends.
        UINT format = DT_NOPREFIX | DT_EXPANDTABS;
        format |= FLabel.Alignment() == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
        if (FLabel.WordWrap()) format |= DT_WORDBREAK;
        return format;
    }

    // Where the text goes: the box, less the focus mark's room where the
    // label shows one.
    RECT TextBox() const {
        RECT box = Rect();
        if (FLabel.FocusControl()) InflateRect(&box, -kMarkRoom, -1);
        return box;
    }

private:
    // The largest size, from the font's own down, at which the face the
    // system gives fits the text in the box; measured once for each text,
    // font and box.
    int OwnPixels() const {
        if (FOwnPixels) return FOwnPixels;
        TFont font = FLabel.Font();
        const int sign = font.Height < 0 ? -1 : 1;
        const int designed = std::max(1, std::abs(font.Height));
        const RECT box = TextBox();
        const int width = box.right - box.left, height = box.bottom - box.top;
        if (FText.empty() || width <= 0 || height <= 0) return designed;
        const TScreenDC dc;
        FOwnPixels = FittingPixelSize(designed, [&](int size) {
            TFont candidate = font;
            candidate.Height = sign * size;
            const TFontHandle handle = CreateFontFor(candidate);
            const TSelect selected(dc.Get(), handle.Get());
            RECT needed{0, 0, width, height};
            DrawTextW(dc.Get(), FText.c_str(), int(FText.size()), &needed, Format() | DT_CALCRECT);
            return needed.right <= width && needed.bottom <= height;
        });
        return FOwnPixels;
    }

    // The text drawn at the largest size that fits it and its siblings'.
    void Fit() const {
        TFont font = FLabel.Font();
        int pixels = std::max(1, std::abs(font.Height));
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<const TLabelPeer*>(sibling->Peer())) pixels = std::min(pixels, peer->OwnPixels());
        font.Height = (font.Height < 0 ? -1 : 1) * pixels;
        FFont = CreateFontFor(font);
    }

    // The text, font or box changed: the label is measured again, and the
    // size it shares with its siblings may change for them too.
    void Remeasure() {
        FOwnPixels = 0;
        FFont.Reset();
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<TLabelPeer*>(sibling->Peer()); peer && peer != this) {
                peer->FFont.Reset();
                peer->Repaint();
            }
    }

    RECT Rect() const {
        return {FLabel.Left(), FLabel.Top(), FLabel.Left() + FLabel.Width(), FLabel.Top() + FLabel.Height()};
    }


    void Invalidate(const RECT& r) const {
        if (HWND parent = TWin32Peer::HandleOf(FLabel.Parent())) InvalidateRect(parent, &r, TRUE);
    }

    TLabel& FLabel;
    mutable TFontHandle FFont;  // none until fitted
    mutable int FOwnPixels = 0;  // 0 until measured
    std::wstring FText;
    RECT FPainted{};
};

}  // namespace

void RepaintLabel(const TLabel& label) {
    if (auto* peer = dynamic_cast<TLabelPeer*>(label.Peer())) peer->Repaint();
}

void PaintLabels(const TWinControl& parent, HDC dc) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* peer = dynamic_cast<TLabelPeer*>(parent.Controls(i)->Peer())) peer->Paint(dc);
}

TLabel* ClickableLabelAt(const TWinControl& parent, POINT at) {
    // A later label lies above an earlier one.
    for (int i = parent.ControlCount() - 1; i >= 0; --i) {
        auto* label = dynamic_cast<TLabel*>(parent.Controls(i));
        if (!label || !label->Visible() || !label->TakesClicks()) continue;
        const RECT box{label->Left(), label->Top(), label->Left() + label->Width(), label->Top() + label->Height()};
        if (PtInRect(&box, at)) return label;
    }
    return nullptr;
}

std::optional<TLabelDrawing> LabelDrawing(const TLabel& label) {
    auto* peer = dynamic_cast<const TLabelPeer*>(label.Peer());
    if (!peer) return std::nullopt;
    return TLabelDrawing{peer->Text(), peer->Font(), peer->Format(), peer->TextBox()};
}

}  // namespace platform::win32

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<win32::TLabelPeer>(label);
}
