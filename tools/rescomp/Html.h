// Text made safe for the web page's HTML, in text and in attributes.
#pragma once

#include <string>

namespace rescomp {

inline std::string Html(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) switch (const char c = text[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\xC2':  // U+00A0 as the strings file spells it
                if (i + 1 < text.size() && text[i + 1] == '\xA0') {
                    out += "&nbsp;";
                    ++i;
                    break;
                }
                [[fallthrough]];
            default: out += c;
        }
    return out;
}

}  // namespace rescomp
