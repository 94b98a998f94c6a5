// The keyboard's focus mark where the style's own cannot be seen: Fusion's
// frame is a faint tint of the highlight (1.1:1 on a dark page), and its
// default button looks the same with the focus and without.
#pragma once

#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

class QPainter;
class QWidget;

namespace platform::qt {

// The room a focus frame takes beside a text it surrounds, with two pixels
// of air between the two (the line's own leading gives the air above and
// below).
inline constexpr int kFocusFrameRoom = 3;

// The style's focus frame for option (its rect around the text), or, where
// that would not stand out from the ground by kFocusMarkContrast, a frame
// of the highlight's colour moved until it does.
void DrawFocusFrame(QPainter& painter, const QWidget* widget, const QStyleOptionFocusRect& option);

// Over a push button the style has drawn: where the style shows the
// keyboard's focus on it too faintly (or not at all), a frame inside it
// around its caption that stands out from its face.
void DrawButtonFocus(QPainter& painter, const QPushButton* button, const QStyleOptionButton& option);

// A push button that shows the keyboard's focus in every style.
class TFocusMarkedButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
