/*
 * Converts the program's code page 1251 text and packed integer colours into Qt's strings and
 * colours. Both text functions share one UTF-16 conversion; plain colours are unpacked directly,
 * while system colours are looked up in the application's palette at each call.
 */
#include "QtText.h"

#include <QApplication>
#include <QPalette>

namespace platform::qt {

QString ToQString(std::string_view ansi) {
    const std::u16string utf16 = cp1251::ToUtf16(ansi);
    return QString::fromUtf16(utf16.data(), qsizetype(utf16.size()));
}

QString ToQLines(std::string_view ansi) {
    return ToQString(ansi).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QColor ToQColor(TColor color) {
    // Red sits in the lowest byte: 0x0080FF becomes red 255, green 128, blue 0.
    if (!IsSystemColor(color)) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QPalette p = QApplication::palette();
    // The captions' colours serve the headings on the button face.
    const auto onFace = [&p](QPalette::ColorRole role, double contrast) {
        const auto rgb = [](QColor c) { return TColor(c.red() | c.green() << 8 | c.blue() << 16); };
        // WithContrast takes and returns packed colours, so the palette's are packed before it and
        // the result is unpacked after.
        const TColor moved = WithContrast(rgb(p.color(QPalette::Active, role)),
                                          rgb(p.color(QPalette::Active, QPalette::Window)), contrast);
        return QColor(moved & 0xFF, (moved >> 8) & 0xFF, (moved >> 16) & 0xFF);
    };
    switch (SystemColorIndex(color)) {
        case 2: return onFace(QPalette::Highlight, kHeadingContrast);  // active caption
        case 3: return onFace(QPalette::Dark, kShadowContrast);        // inactive caption
        case 8: return p.color(QPalette::Active, QPalette::WindowText);
        default: return p.color(QPalette::Active, QPalette::Window);  // button face, and the rest
    }
}

}  // namespace platform::qt
