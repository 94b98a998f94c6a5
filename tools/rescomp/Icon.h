// Icons drawn as text pixel maps in the 16-colour palette, encoded as
// Windows icon images (4-bit DIB with an AND mask).
#pragma once

#include <string>

#include "Manifest.h"

namespace rescomp {

struct TIconPicture {
    int Size = 0;
    TBytes Dib;   // the RT_ICON resource
    TBytes Rgba;  // the same pixels for other formats, top row first
};

// '.' is transparent, 0-9 A-F a palette entry; '#' lines are comments.
TIconPicture ReadPixelMap(const std::string& text, const std::string& where);

// The RT_GROUP_ICON directory for images given ids firstId, firstId + 1, ...
TBytes GroupDirectory(const std::vector<TIconPicture>& images, std::uint16_t firstId);
// The same images as an .ico file.
TBytes IcoFile(const std::vector<TIconPicture>& images);

}  // namespace rescomp
