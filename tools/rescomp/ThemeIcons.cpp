#include "ThemeIcons.h"

#include <algorithm>
#include <cstdio>

#include "Png.h"

namespace rescomp {

namespace {

// The sizes a software centre and a menu look for besides the images' own.
constexpr int kScaledSizes[] = {48, 64, 128};

const unsigned char* PixelAt(const TIconPicture& pic, int x, int y) {
    return pic.Rgba.data() + (std::size_t(y) * std::size_t(pic.Size) + std::size_t(x)) * 4;
}

bool SamePixel(const unsigned char* a, const unsigned char* b) { return std::equal(a, a + 4, b); }

}  // namespace

TBytes ScaledRgba(const TIconPicture& pic, int factor) {
    const int n = pic.Size * factor;
    TBytes out;
    out.reserve(std::size_t(n) * std::size_t(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const unsigned char* p = PixelAt(pic, x / factor, y / factor);
            out.insert(out.end(), p, p + 4);
        }
    return out;
}

std::string SvgPicture(const TIconPicture& pic) {
    const std::string n = std::to_string(pic.Size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n +
                      "\" viewBox=\"0 0 " + n + " " + n + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < pic.Size; ++y)
        for (int x = 0; x < pic.Size;) {
            const unsigned char* p = PixelAt(pic, x, y);
            int run = 1;
            while (x + run < pic.Size && SamePixel(PixelAt(pic, x + run, y), p)) ++run;
            if (p[3] != 0) {
                char fill[8];
                std::snprintf(fill, sizeof fill, "#%02x%02x%02x", p[0], p[1], p[2]);
                svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string(run) + "\" height=\"1\" fill=\"" + fill + "\"/>\n";
            }
            x += run;
        }
    return svg + "</svg>\n";
}

std::vector<TThemeFile> ThemeIcons(const std::string& group, const std::vector<TIconPicture>& images) {
    std::vector<TThemeFile> files;
    const auto png = [&](int size, const TBytes& rgba) {
        files.push_back({group + "-" + std::to_string(size) + ".png", PngFile(size, size, rgba)});
    };
    for (const TIconPicture& pic : images) png(pic.Size, pic.Rgba);
    if (images.empty()) return files;
    for (const int size : kScaledSizes) {
        if (std::any_of(images.begin(), images.end(), [&](const TIconPicture& p) { return p.Size == size; })) continue;
        const TIconPicture* source = nullptr;
        for (const TIconPicture& pic : images)
            if (size % pic.Size == 0 && (!source || pic.Size > source->Size)) source = &pic;
        if (source) png(size, ScaledRgba(*source, size / source->Size));
    }
    const auto largest = std::max_element(images.begin(), images.end(),
                                          [](const TIconPicture& a, const TIconPicture& b) { return a.Size < b.Size; });
    const std::string svg = SvgPicture(*largest);
    files.push_back({group + ".svg", TBytes(svg.begin(), svg.end())});
    return files;
}

}  // namespace rescomp
