// PNG files for the desktop's icon theme and the web page, written with no
// zlib: the image data is deflated in the format's fixed code.
#pragma once

#include "Manifest.h"

namespace rescomp {

// rgba holds width * height pixels, 4 bytes each, top row first.
TBytes PngFile(int width, int height, const TBytes& rgba);

}  // namespace rescomp
