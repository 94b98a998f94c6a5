/*
 * Makes colours stand out from their ground and picks a pixel size that fits. WithContrast
 * measures with ContrastRatio and blends towards black or white just as far as needed.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Red is in the lowest byte, then green, then blue, as the weights in Luminance show.
int Channel(TColor c, int shift) { return (c >> shift) & 0xFF; }

double Luminance(TColor c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Channel(c, 0)) + 0.7152 * linear(Channel(c, 8)) + 0.0722 * linear(Channel(c, 16));
}

// The colour a fraction t of the way to the target.
TColor Mix(TColor from, TColor to, double t) {
    TColor out = 0;
    for (int shift : {0, 8, 16}) {
        const double v = Channel(from, shift) + (Channel(to, shift) - Channel(from, shift)) * t;
        out |= TColor(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
    }
    return out;
}

}  // namespace

// The order of the colours doesn't matter. Equal colours give 1, black on white 1.05 / 0.05 = 21.
double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor WithContrast(TColor color, TColor ground, double ratio) {
    if (ContrastRatio(color, ground) >= ratio) return color;
    // Black or white, whichever stands out more from the ground.
    const TColor target = ContrastRatio(0x000000, ground) >= ContrastRatio(0xFFFFFF, ground) ? 0x000000 : 0xFFFFFF;
    // Halves the range twenty times, with high kept on the side that meets the ratio. If even the
    // target falls short, high stays at 1 and the target itself is returned.
    double low = 0, high = 1;
    for (int i = 0; i < 20; ++i) {
        const double mid = (low + high) / 2;
        (ContrastRatio(Mix(color, target, mid), ground) >= ratio ? high : low) = mid;
    }
    return Mix(color, target, high);
}

int FittingPixelSize(int pixels, const std::function<bool(int)>& fits) {
    // From 20 the floor is 149 / 10 = 14: sizes 20 to 15 are tested and 14 is returned untested.
    // From 10 it is 8, and a size already below 8 comes back unchanged.
    const int floor = std::min(pixels, std::max(8, (pixels * 7 + 9) / 10));
    for (int size = pixels; size > floor; --size)
        if (fits(size)) return size;
    return floor;
}

}  // namespace platform
