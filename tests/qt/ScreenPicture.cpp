/*
 * Grabs a widget's pixels from the screen and reduces them to values a test can compare. Shoot
 * goes through ShootWidget; Ground finds the commonest colour, Ink measures each pixel's luminance
 * against such a ground, and Contrast turns two luminances into a ratio. DarkPalette stands apart
 * and just builds a colour scheme.
 */
#include "ScreenPicture.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <map>

namespace testing_support {

QImage ShootWidget(QWidget* widget) {
    QWidget* window = widget->window();
    // A window not exposed in time gives a null image, which callers can test with isNull.
    if (!QTest::qWaitForWindowExposed(window)) return {};
    // Let every pending paint reach the server.
    QTest::qWait(50);
    // grabWindow counts its offset from the window's corner, so the widget's own position in its
    // parent would not do.
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

QImage Shoot(const platform::TControl& control) { return ShootWidget(WidgetOf(control)); }

double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so argument order does not matter and the ratio is at least
    // 1: black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Ground(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    // The map runs in ascending colour value and the comparison is strict, so of two equally
    // frequent colours the lower value wins.
    for (const auto& [rgb, n] : counts)
        if (n > most) best = rgb, most = n;
    return QColor(best);
}

QColor Ink(const QImage& picture, QColor ground) {
    const double g = Luminance(ground);
    QColor best = ground;
    double farthest = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c(picture.pixel(x, y));
            const double d = std::abs(Luminance(c) - g);
            if (d > farthest) best = c, farthest = d;
        }
    return best;
}

int CountNear(const QImage& picture, QColor colour, int tolerance, QRect within) {
    if (within.isNull()) within = picture.rect();
    // Clipping keeps pixel() inside the image; an area wholly outside it counts 0.
    within &= picture.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c(picture.pixel(x, y));
            n += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                 std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

QPalette DarkPalette() {
    // In QPalette's role order, WindowText to PlaceholderText.
    static const char* const active[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                         "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                         "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#ffffff"};
    QPalette p;
    for (int role = 0; role < int(std::size(active)); ++role) {
        // NoRole sits among the real roles, so the table holds a filler at its index to keep the
        // later entries aligned.
        if (role == QPalette::NoRole) continue;
        const QColor c(active[role]);
        p.setColor(QPalette::Active, QPalette::ColorRole(role), c);
        p.setColor(QPalette::Inactive, QPalette::ColorRole(role), c);
        p.setColor(QPalette::Disabled, QPalette::ColorRole(role), c);
    }
    // Has to follow the loop, which gave Disabled the active colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, QColor("#808080"));
    return p;
}

}  // namespace testing_support
