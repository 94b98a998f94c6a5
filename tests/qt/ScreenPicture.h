// What the real window shows on the X server, read back as pixels, and the
// measures the visual tests take of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

#include "platform/Controls.h"
#include "qt/WidgetOf.h"

namespace testing_support {

// The control's area as the screen shows it now, after the window has been
// exposed and painted.
QImage Shoot(const platform::TControl& control);
QImage ShootWidget(QWidget* widget);

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double Luminance(QColor c);
double Contrast(QColor a, QColor b);

// The most frequent colour of the picture: the ground the text stands on.
QColor Ground(const QImage& picture);
// The pixel that stands out most from the ground (by luminance).
QColor Ink(const QImage& picture, QColor ground);
// Pixels whose colour is near this one (each channel within tolerance).
int CountNear(const QImage& picture, QColor colour, int tolerance, QRect within = {});

// A dark desktop scheme, as a user would pick one (qt6ct's "darker").
QPalette DarkPalette();

}  // namespace testing_support
