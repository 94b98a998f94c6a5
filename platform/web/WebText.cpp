/*
 * Turns code page 1251 text and form colours into strings for the page, splitting captions before
 * their conversion to UTF-8.
 */
#include "WebText.h"

#include <cstdio>

#include "platform/Graphics.h"
#include "platform/Keyboard.h"

namespace platform::web {

std::string ToUtf8Lines(std::string_view ansi) {
    std::string out = cp1251::ToUtf8(ansi);
    // CR LF becomes LF in place.
    std::size_t kept = 0;
    // A lone CR stays; kept never passes i, so no unread byte is overwritten.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!(out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) out[kept++] = out[i];
    out.resize(kept);
    return out;
}

TCaptionParts ToCaptionParts(const std::string& ansiCaption) {
    const TAcceleratedCaption parts = SplitCaption(ansiCaption);
    // A zero Letter gives an empty string, not a NUL character.
    return {ToUtf8Lines(parts.Before), ToUtf8Lines(std::string(parts.Letter ? 1 : 0, parts.Letter)),
            ToUtf8Lines(parts.After)};
}

std::string ToCss(int color) {
    if (IsSystemColor(color)) return "var(--system-" + std::to_string(SystemColorIndex(color)) + ")";
    // Red is the low byte: 0x0000FF gives #ff0000, which with its terminator fills the array.
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return css;
}

}  // namespace platform::web
