// The vector drawing that the icon theme's larger pictures are painted
// from: an SVG file of filled polygons, read as a small subset of SVG so
// that the build needs no renderer. The root <svg> has a square viewBox
// "0 0 N N"; each <path> has a fill "#rrggbb" and a d of absolute M, L and
// Z commands; later paths lie above earlier ones. Anything else is refused,
// named with its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace rescomp {

struct TPoint {
    double X = 0, Y = 0;
};

struct TFilledPath {
    std::uint32_t Rgb = 0;
    std::vector<std::vector<TPoint>> Contours;  // each closed, filled by the non-zero rule
};

struct TDrawing {
    double Size = 0;  // the viewBox's width and height
    std::vector<TFilledPath> Paths;
    std::string Text;  // the file as read: the theme's scalable picture
};

TDrawing ReadDrawing(const std::string& text, const std::string& where);

// The drawing at size x size pixels, RGBA top row first: each pixel's
// coverage from 16 x 16 samples, so the edges are smooth at any size.
TBytes RenderDrawing(const TDrawing& drawing, int size);

}  // namespace rescomp
