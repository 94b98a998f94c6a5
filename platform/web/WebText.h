// Text crossing into the page.
#pragma once

#include <string>
#include <string_view>

#include "Rem.h"

namespace platform::web {

// Code page 1251 to UTF-8, CR LF as the line break the page shows.
std::string ToUtf8Lines(std::string_view ansi);

// A caption split around its accelerator (SplitCaption), in UTF-8: the
// letter empty where there is none.
struct TCaptionParts {
    std::string Before, Letter, After;
};
TCaptionParts ToCaptionParts(const std::string& ansiCaption);

// A colour of the form as CSS: a system colour is one of the page's
// colour scheme.
std::string ToCss(int color);

}  // namespace platform::web
