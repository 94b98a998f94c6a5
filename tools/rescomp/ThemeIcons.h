// The desktop's icon theme, drawn from an icon group's pixel maps: each
// image as it stands; the theme's larger sizes scaled up from the largest
// image whose size divides them, nearest neighbour, so that the pixel art
// stays crisp; and a scalable picture of the largest image.
#pragma once

#include <string>
#include <vector>

#include "Icon.h"

namespace rescomp {

struct TThemeFile {
    std::string Name;  // MAINICON-64.png, MAINICON.svg
    TBytes Bytes;
};

std::vector<TThemeFile> ThemeIcons(const std::string& group, const std::vector<TIconPicture>& images);

// The picture's pixels, each repeated factor times across and down.
TBytes ScaledRgba(const TIconPicture& pic, int factor);
// An SVG drawing of the picture: one rectangle per run of pixels of one
// colour within a row; transparent pixels are left out.
std::string SvgPicture(const TIconPicture& pic);

}  // namespace rescomp
