#include "WebText.h"

#include <cstdio>

#include "platform/Graphics.h"

namespace platform::web {

std::string ToUtf8Lines(std::string_view ansi) {
    std::string utf8 = cp1251::ToUtf8(ansi);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) out += utf8[i];
    return out;
}

std::string ToCss(int color) {
    if (IsSystemColor(color)) return "var(--system-" + std::to_string(SystemColorIndex(color)) + ")";
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return css;
}

}  // namespace platform::web
