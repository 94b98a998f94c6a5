// PNG files for the desktop's icon theme, written with no zlib: the image
// data goes into stored (uncompressed) deflate blocks.
#pragma once

#include "Manifest.h"

namespace rescomp {

// rgba holds width * height pixels, 4 bytes each, top row first.
TBytes PngFile(int width, int height, const TBytes& rgba);

}  // namespace rescomp
