// Icon images from a module's icon group, decoded to 32-bit pixels for a
// toolkit that cannot take the Windows format itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Resources.h"

namespace platform {

struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, top row first
};

// One RT_ICON resource (a DIB with its AND mask). Throws EReadError when the
// bytes are not an icon this decoder handles (1, 4 or 8 bits per pixel).
TIconImage DecodeIconImage(TResourceBytes bytes);

// Every image of an RT_GROUP_ICON, each loaded from its RT_ICON.
std::vector<TIconImage> LoadIconGroup(TResourceBytes group);

}  // namespace platform
