// Text crossing into the page.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

// Code page 1251 to UTF-8, CR LF as the line break the page shows.
std::string ToUtf8Lines(std::string_view ansi);

// A colour of the form as CSS: a system colour is one of the page's
// colour scheme.
std::string ToCss(int color);

}  // namespace platform::web
