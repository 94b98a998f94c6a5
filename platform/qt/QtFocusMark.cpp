/*
 * Draws the keyboard's focus mark, trusting the style where its own mark can be seen and painting
 * a one-pixel frame where it cannot. To find out, the style paints into an off-screen picture,
 * whose pixels are compared with the ground by contrast ratio against kFocusMarkContrast. The
 * verdict is cached, so later paints with the same key skip the trial drawing. The button path
 * also samples the pixels its frame will cover, to choose the frame's colour.
 */
#include "QtFocusMark.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <map>
#include <tuple>
#include <vector>

#include "platform/Graphics.h"

namespace platform::qt {

namespace {

// Red goes in the low byte and blue in the third: red 255, green 128, blue 0 gives 0x0080FF. Alpha
// is dropped.
TColor Rgb(QColor c) { return TColor(c.red() | c.green() << 8 | c.blue() << 16); }

// How far the most visible pixel of a picture stands out from the ground.
double MostContrast(const QImage& picture, QColor ground, const QImage* unlike = nullptr) {
    // 1 is the ratio of a colour to itself, so a picture with nothing to compare counts as showing
    // no mark.
    double most = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // With a second picture, which must be at least as large, only pixels that differ
            // between the two count.
            if (unlike && unlike->pixel(x, y) == pixel) continue;
            most = std::max(most, ContrastRatio(Rgb(QColor(pixel)), Rgb(ground)));
        }
    return most;
}

// What the style paints, measured once for each style, palette, ground
// and size.
using TKey = std::tuple<const QStyle*, QString, qint64, QRgb, int, int, int>;

template <class TResult, class TMeasure>
TResult Measured(const QStyle* style, const QPalette& palette, QColor ground, QSize size, int flags, TMeasure measure) {
    // One map for each instantiation, so frame and button results never mix. Entries stay until
    // the program ends.
    static std::map<TKey, TResult> known;
    const TKey key{style, style->name(), palette.cacheKey(), ground.rgb(), size.width(), size.height(), flags};
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    return known[key] = measure();
}

// The highlight's colour moved until it stands out from each of these.
QColor StandingOut(const QPalette& palette, const std::vector<QRgb>& grounds) {
    TColor c = Rgb(palette.color(QPalette::Highlight));
    for (const QRgb ground : grounds) c = WithContrast(c, Rgb(QColor(ground)), kFocusMarkContrast);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void DrawOwnFrame(QPainter& painter, QRect rect, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen paints one column and one row beyond the rectangle it is given: a rect 10
    // wide at x 0 is drawn as 9 wide and fills columns 0 to 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace

void DrawFocusFrame(QPainter& painter, const QWidget* widget, const QStyleOptionFocusRect& option) {
    const QStyle* style = widget->style();
    const QColor ground = option.backgroundColor;
    // The style's frame alone, on the ground, as the keyboard's focus shows it.
    const double styles = Measured<double>(style, option.palette, ground, QSize(40, 20), 0, [&] {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(ground);
        QPainter p(&picture);
        QStyleOptionFocusRect probe = option;
        probe.rect = picture.rect().adjusted(2, 2, -2, -2);
        // The key holds no state, so the trial always assumes keyboard focus; otherwise the first
        // caller's state would settle the cached answer.
        probe.state |= QStyle::State_KeyboardFocusChange;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &probe, &p, widget);
        p.end();
        return MostContrast(picture, ground);
    });
    // A visible style frame is drawn with the caller's own state, leaving the style to decide; the
    // program's frame needs the keyboard flag.
    if (styles >= kFocusMarkContrast)
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    else if (option.state & QStyle::State_KeyboardFocusChange)
        DrawOwnFrame(painter, option.rect, StandingOut(option.palette, {ground.rgb()}));
}

void DrawButtonFocus(QPainter& painter, const QPushButton* button, const QStyleOptionButton& option) {
    const QStyle::State shown = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((option.state & shown) != shown) return;
    const QStyle* style = button->style();
    const QColor face = option.palette.color(QPalette::Button);
    const QRect around = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
    // The button drawn with the focus and without: where what the focus
    // changes does not stand out from the face, a frame of the program's
    // own, in a colour that stands out from every pixel it covers (a
    // gradient, in some styles).
    struct TLook {
        bool StylesShows = false;
        QColor Own;
    };
    // The features are part of the key, so a default button is measured apart from a plain one.
    const TLook look = Measured<TLook>(style, option.palette, face, option.rect.size(), int(option.features), [&] {
        const auto draw = [&](bool focused) {
            QImage picture(option.rect.size(), QImage::Format_RGB32);
            picture.fill(option.palette.color(QPalette::Window));
            QPainter p(&picture);
            QStyleOptionButton probe = option;
            probe.rect = picture.rect();
            probe.state = focused ? probe.state | shown : probe.state & ~shown;
            style->drawControl(QStyle::CE_PushButton, &probe, &p, button);
            return picture;
        };
        const QImage without = draw(false);
        // From the option's coordinates to the picture's: a frame at (14, 9) in a button at (10,
        // 5) becomes (4, 4). Clipping keeps the pixel reads below inside the picture.
        const QRect frame = around.translated(-option.rect.topLeft()) & without.rect();
        std::vector<QRgb> covered;
        // Only the four edges are read, since the frame is an outline; corners come twice, which
        // does no harm.
        for (int x = frame.left(); x <= frame.right(); ++x)
            covered.insert(covered.end(), {without.pixel(x, frame.top()), without.pixel(x, frame.bottom())});
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            covered.insert(covered.end(), {without.pixel(frame.left(), y), without.pixel(frame.right(), y)});
        return TLook{MostContrast(draw(true), face, &without) >= kFocusMarkContrast, StandingOut(option.palette, covered)};
    });
    if (!look.StylesShows) DrawOwnFrame(painter, around, look.Own);
}

void TFocusMarkedButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Created after the base class has painted, so the frame lands on top of the finished button.
    QPainter painter(this);
    DrawButtonFocus(painter, this, option);
}

}  // namespace platform::qt
