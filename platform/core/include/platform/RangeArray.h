// A fixed array indexed from Low to High, so tables keep the numbering the
// program talks in (answers 1..3, ranks 1..4). Indexing is checked.
#pragma once

#include <cstddef>
#include <string>

#include "platform/SysUtils.h"

namespace platform {

template <class T, int Low, int High>
struct RangeArray {
    static_assert(Low <= High);
    static constexpr int kLow = Low;
    static constexpr int kHigh = High;

    // A plain array, so a table initialises with one pair of braces per level.
    T items[High - Low + 1];

    constexpr const T& operator[](int i) const { return items[Offset(i)]; }
    constexpr T& operator[](int i) { return items[Offset(i)]; }

private:
    static constexpr std::size_t Offset(int i) {
        if (i < Low || i > High)
            throw ERangeError("index " + std::to_string(i) + " outside " + std::to_string(Low) +
                              ".." + std::to_string(High));
        return std::size_t(i - Low);
    }
};

}  // namespace platform
