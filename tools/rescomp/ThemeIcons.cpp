#include "ThemeIcons.h"

#include <algorithm>

#include "Png.h"

namespace rescomp {

namespace {

// The sizes a software centre and a menu look for besides the pixel maps',
// and those a web app's manifest names (192, 512).
constexpr int kDrawnSizes[] = {48, 64, 128, 192, 512};

// A web app's maskable icon: the drawing on a face that fills the square,
// inside the middle 60% that every mask leaves (a circle of 80%).
TBytes Maskable(const TDrawing& drawing, int size) {
    const int inner = size * 3 / 5, offset = (size - inner) / 2;
    const TBytes mark = RenderDrawing(drawing, inner);
    TBytes rgba(std::size_t(size) * std::size_t(size) * 4, 0xFF);  // opaque white
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x) {
            const unsigned char* from = &mark[(std::size_t(y) * std::size_t(inner) + std::size_t(x)) * 4];
            unsigned char* to = &rgba[(std::size_t(y + offset) * std::size_t(size) + std::size_t(x + offset)) * 4];
            for (int c = 0; c < 3; ++c) to[c] = static_cast<unsigned char>((from[c] * from[3] + to[c] * (255 - from[3])) / 255);
        }
    return rgba;
}

}  // namespace

std::vector<TThemeFile> ThemeIcons(const std::string& group, const std::vector<TIconPicture>& images,
                                   const std::optional<TDrawing>& drawing) {
    std::vector<TThemeFile> files;
    const auto png = [&](int size, const TBytes& rgba) {
        files.push_back({group + "-" + std::to_string(size) + ".png", PngFile(size, size, rgba)});
    };
    for (const TIconPicture& pic : images) png(pic.Size, pic.Rgba);
    if (!drawing) return files;
    for (const int size : kDrawnSizes)
        if (std::none_of(images.begin(), images.end(), [&](const TIconPicture& p) { return p.Size == size; }))
            png(size, RenderDrawing(*drawing, size));
    files.push_back({group + "-maskable-512.png", PngFile(512, 512, Maskable(*drawing, 512))});
    files.push_back({group + ".svg", TBytes(drawing->Text.begin(), drawing->Text.end())});
    return files;
}

}  // namespace rescomp
