// Text and colours crossing into Qt.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "platform/Graphics.h"

namespace platform::qt {

// Code page 1251 to Qt's UTF-16, whatever the locale.
QString ToQString(std::string_view ansi);
// A caption as Qt shows it: CR LF breaks a line, Qt wants LF alone.
QString ToQLines(std::string_view ansi);

// A colour of the form, system colours taken from the desktop's palette.
QColor ToQColor(TColor color);

}  // namespace platform::qt
