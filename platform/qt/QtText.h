// Text and colours crossing into Qt.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "platform/Graphics.h"

namespace platform::qt {

// Code page 1251 to Qt's UTF-16, whatever the locale.
QString ToQString(std::string_view ansi);
AnsiString FromQString(const QString& text);

// A colour of the form, system colours taken from the desktop's palette.
QColor ToQColor(TColor color);

}  // namespace platform::qt
