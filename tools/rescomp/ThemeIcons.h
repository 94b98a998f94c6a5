// The desktop's icon theme of an icon group: each pixel map at its own
// size, as the window shows it; the larger sizes painted from the group's
// vector drawing, whose file is the theme's scalable picture; and from it
// too a web app's maskable icon (<GROUP>-maskable-512.png).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drawing.h"
#include "Icon.h"

namespace rescomp {

struct TThemeFile {
    std::string Name;  // MAINICON-64.png, MAINICON.svg
    TBytes Bytes;
};

// Without a drawing, the theme has the pixel maps' sizes alone.
std::vector<TThemeFile> ThemeIcons(const std::string& group, const std::vector<TIconPicture>& images,
                                   const std::optional<TDrawing>& drawing);

}  // namespace rescomp
