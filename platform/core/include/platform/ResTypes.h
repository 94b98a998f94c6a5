// The resource types the program carries, numbered as Windows numbers
// them, and their names in messages. The resource compiler, which links
// no more of the platform than its code page, writes them too.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using TResType = std::uint16_t;
inline constexpr TResType RT_ICON = 3;
inline constexpr TResType RT_STRING = 6;
inline constexpr TResType RT_RCDATA = 10;
inline constexpr TResType RT_GROUP_ICON = 14;

// "RCDATA", "STRING", "ICON", "GROUP_ICON", or the number of another type.
inline std::string ResTypeName(TResType type) {
    switch (type) {
        case RT_ICON: return "ICON";
        case RT_STRING: return "STRING";
        case RT_RCDATA: return "RCDATA";
        case RT_GROUP_ICON: return "GROUP_ICON";
        default: return std::to_string(type);
    }
}

}  // namespace platform
