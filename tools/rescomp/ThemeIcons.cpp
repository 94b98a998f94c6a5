/*
 * Encodes every pixel map of an icon group as a PNG named by group and size, then, given a
 * drawing, adds the missing larger sizes and the drawing's own text as SVG.
 */
#include "ThemeIcons.h"

#include <algorithm>

#include "Png.h"

namespace rescomp {

namespace {

// The sizes a software centre and a menu look for besides the pixel maps'.
constexpr int kDrawnSizes[] = {48, 64, 128};

}  // namespace

std::vector<TThemeFile> ThemeIcons(const std::string& group, const std::vector<TIconPicture>& images,
                                   const std::optional<TDrawing>& drawing) {
    std::vector<TThemeFile> files;
    const auto png = [&](int size, const TBytes& rgba) {
        files.push_back({group + "-" + std::to_string(size) + ".png", PngFile(size, size, rgba)});
    };
    for (const TIconPicture& pic : images) png(pic.Size, pic.Rgba);
    if (!drawing) return files;
    // A pixel map wins over the drawing: with a 48 map present only 64 and 128 are painted, so the
    // drawing never adds a second file of the same name.
    for (const int size : kDrawnSizes)
        if (std::none_of(images.begin(), images.end(), [&](const TIconPicture& p) { return p.Size == size; }))
            png(size, RenderDrawing(*drawing, size));
    files.push_back({group + ".svg", TBytes(drawing->Text.begin(), drawing->Text.end())});
    return files;
}

}  // namespace rescomp
