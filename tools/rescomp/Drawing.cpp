/*
 * Parses a small subset of SVG into filled polygons and paints them into an RGBA bitmap. Reading
 * moves one cursor through the text, element by element, and either returns a complete drawing or
 * throws an error naming the line the cursor stands on. Painting takes the paths in file order:
 * for each it counts the samples inside the polygons pixel by pixel, turns the count into an alpha
 * and blends the path's colour over what earlier paths left.
 */
#include "Drawing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace rescomp {

namespace {

// A fully covered pixel counts 16 x 16 = 256 samples, so one path has 257 possible levels of alpha
// at its edges.
constexpr int kSamples = 16;  // per pixel, across and down

// Keeps references to the text and its name, not copies, so both must outlive the reader. FPos is
// shared by the parsing methods, and Fail turns it into a line number, so where it stands at a
// failure decides which line is reported.
class TReader {
public:
    TReader(const std::string& text, const std::string& where) : FText(text), FWhere(where) {}

    TDrawing Read() {
        TDrawing drawing;
        drawing.Text = FText;
        bool inSvg = false, closed = false;
        // Blanks are skipped before the end test, so white space after </svg> ends the loop
        // instead of counting as text outside an element.
        while (SkipSpace(), FPos < FText.size()) {
            if (FText[FPos] != '<') Fail("text outside an element");
            // Tried before the test of closed, so a comment may still follow </svg>.
            if (Skip("<?xml", "?>") || Skip("<!--", "-->")) continue;
            if (closed) Fail("something after </svg>");
            if (FText.compare(FPos, 6, "</svg>") == 0) {
                if (!inSvg) Fail("</svg> without <svg>");
                FPos += 6;
                closed = true;
                continue;
            }
            // The position of the '<' is kept so that later errors can point at the start of an
            // element whose attributes run over several lines.
            const std::size_t start = FPos++;
            std::string name;
            while (FPos < FText.size() && std::isalpha(static_cast<unsigned char>(FText[FPos]))) name += FText[FPos++];
            const std::map<std::string, std::string> attributes = Attributes();
            // Attributes stops at '>', '/' or the end of the text; a '/' without '>' after it is
            // therefore reported as unterminated.
            const bool empty = FText.compare(FPos, 2, "/>") == 0;
            if (!empty && (FPos >= FText.size() || FText[FPos] != '>')) Fail("an unterminated <" + name + ">");
            FPos += empty ? 2 : 1;
            // A second or nested <svg>, an empty <svg/>, a <path> outside <svg> and a <path> with
            // content all fall through to the last branch and are refused.
            if (name == "svg" && !inSvg && !empty) {
                inSvg = true;
                drawing.Size = ViewBox(Attribute(attributes, "viewBox", start));
            } else if (name == "path" && inSvg && empty) {
                drawing.Paths.push_back(Path(attributes, start));
            } else {
                FPos = start;
                Fail("<" + name + "> is not drawn here: only <svg> holding <path/> elements");
            }
        }
        if (!closed) Fail("no complete <svg> element");
        if (drawing.Paths.empty()) Fail("nothing drawn");
        return drawing;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        // The line is one more than the newlines before the cursor; the clamp keeps the counted
        // range inside the text if the cursor has passed its end.
        const long line = 1 + std::count(FText.begin(), FText.begin() + long(std::min(FPos, FText.size())), '\n');
        throw TError(FWhere + " line " + std::to_string(line) + ": " + what);
    }

    void SkipSpace() {
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) ++FPos;
    }

    // Leaves the cursor alone when the text there does not begin with open. If close never comes,
    // the cursor still stands on the opening, so the error names the line where it began.
    bool Skip(const char* open, const char* close) {
        if (FText.compare(FPos, std::char_traits<char>::length(open), open) != 0) return false;
        const std::size_t end = FText.find(close, FPos);
        if (end == std::string::npos) Fail(std::string("no ") + close + " after " + open);
        FPos = end + std::char_traits<char>::length(close);
        return true;
    }

    // Reads name="value" pairs and leaves the cursor on whatever ended the list, for Read to
    // judge. Each value is stepped over whole, so a '/' or '>' inside it does not end the list.
    // Values are kept raw, with no entities decoded, and a repeated name keeps its last value.
    std::map<std::string, std::string> Attributes() {
        std::map<std::string, std::string> result;
        for (;;) {
            SkipSpace();
            if (FPos >= FText.size() || FText[FPos] == '>' || FText[FPos] == '/') return result;
            const std::size_t eq = FText.find('=', FPos);
            if (eq == std::string::npos || eq + 1 >= FText.size() || FText[eq + 1] != '"') Fail("expected name=\"value\"");
            const std::size_t end = FText.find('"', eq + 2);
            if (end == std::string::npos) Fail("an unterminated attribute value");
            std::string name = FText.substr(FPos, eq - FPos);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
            result[name] = FText.substr(eq + 2, end - eq - 2);
            FPos = end + 1;
        }
    }

    // Moves the cursor back to the element before failing, since it already stands behind the
    // attributes by then.
    std::string Attribute(const std::map<std::string, std::string>& attributes, const std::string& name,
                          std::size_t element) {
        const auto it = attributes.find(name);
        if (it != attributes.end()) return it->second;
        FPos = element;
        Fail("no " + name + " attribute");
    }

    // The numbers of s, separated by spaces or commas; letters are kept as
    // one-character words.
    std::vector<std::string> Words(const std::string& s) {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < s.size();) {
            const char c = s[i];
            if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
                ++i;
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                words.emplace_back(1, c);
                ++i;
            } else {
                // A sign is taken only as the first character, so "10-5" splits into 10 and -5
                // without a separator. An exponent's 'e' becomes a word of its own, which the
                // callers then refuse.
                std::size_t j = i;
                while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                                        ((s[j] == '-' || s[j] == '+') && j == i)))
                    ++j;
                // Without this the loop would never get past a character that starts no number.
                if (j == i) Fail(std::string("'") + c + "' in a list of numbers");
                words.push_back(s.substr(i, j - i));
                i = j;
            }
        }
        return words;
    }

    // The whole word must be used up: "1.2.3" arrives as one word, from_chars stops at the second
    // point, and it is refused.
    double Number(const std::string& word) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("'" + word + "' is not a number");
        return value;
    }

    // One side is enough to return because both are equal. RenderDrawing relies on these checks:
    // it divides by the side, and the origin at 0 0 lets it scale without an offset.
    double ViewBox(const std::string& box) {
        const std::vector<std::string> words = Words(box);
        if (words.size() != 4) Fail("viewBox \"" + box + "\" is not four numbers");
        const double x = Number(words[0]), y = Number(words[1]), w = Number(words[2]), h = Number(words[3]);
        if (x != 0 || y != 0 || w != h || w <= 0) Fail("viewBox \"" + box + "\" is not a square from 0 0");
        return w;
    }

    TFilledPath Path(const std::map<std::string, std::string>& attributes, std::size_t element) {
        // Unknown attributes are refused, so that a stroke or a transform cannot silently go
        // missing from the picture.
        for (const auto& [name, value] : attributes)
            if (name != "fill" && name != "d") {
                FPos = element;
                Fail("<path> attribute " + name + " is not drawn here");
            }
        TFilledPath path;
        const std::string fill = Attribute(attributes, "fill", element);
        if (fill.size() != 7 || fill[0] != '#' ||
            !std::all_of(fill.begin() + 1, fill.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            Fail("fill \"" + fill + "\" is not #rrggbb");
        // Six hex digits are certain here, so stoul cannot throw: "#ff8000" gives 0xff8000.
        path.Rgb = std::uint32_t(std::stoul(fill.substr(1), nullptr, 16));

        const std::vector<std::string> words = Words(Attribute(attributes, "d", element));
        // Zero means no command is in force, at the start and after Z, so bare coordinates are
        // refused there.
        char command = 0;
        for (std::size_t i = 0; i < words.size();) {
            const char c = words[i][0];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (c != 'M' && c != 'L' && c != 'Z')
                    Fail(std::string("path command '") + c + "': only absolute M, L and Z are drawn here");
                command = c;
                ++i;
                // Z stores nothing, because Coverage joins the last point of each contour to its
                // first in any case.
                if (c == 'Z') {
                    if (path.Contours.empty()) Fail("Z before M");
                    command = 0;
                }
                continue;
            }
            if (command == 0) Fail("a point with no M or L before it");
            if (i + 1 >= words.size() || std::isalpha(static_cast<unsigned char>(words[i + 1][0])))
                Fail("a point needs x and y");
            const TPoint p{Number(words[i]), Number(words[i + 1])};
            i += 2;
            // "M 0 0 4 0 4 4 Z" gives one contour of three points: the first pair opens it and the
            // next two extend it.
            if (command == 'M') {
                path.Contours.emplace_back();
                command = 'L';  // as SVG: more points after M are lines
            } else if (path.Contours.empty()) {
                Fail("L before M");
            }
            path.Contours.back().push_back(p);
        }
        if (path.Contours.empty()) Fail("a path with no points");
        return path;
    }

    const std::string& FText;
    const std::string& FWhere;
    std::size_t FPos = 0;
};

// Per pixel, how many of its kSamples x kSamples samples lie inside the
// path (non-zero winding): one scan line per row of samples.
std::vector<int> Coverage(const TFilledPath& path, int size, double scale) {
    std::vector<int> covered(std::size_t(size) * std::size_t(size));
    struct TCrossing {
        double X;
        int Direction;
    };
    std::vector<TCrossing> crossings;
    for (int row = 0; row < size * kSamples; ++row) {
        // Sampled through the middle of the row: at size 32 for a drawing 16 units wide the scale
        // is 2, and row 0 lies at 0.5 / 16 / 2 = 0.015625.
        const double y = (row + 0.5) / kSamples / scale;  // in the drawing's units
        crossings.clear();
        for (const std::vector<TPoint>& contour : path.Contours)
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const TPoint& a = contour[i];
                const TPoint& b = contour[(i + 1) % contour.size()];
                // An end lying exactly on the scan line counts with the smaller Y values, so a
                // corner the outline passes through is crossed once, not twice. Horizontal edges
                // are skipped here too, which keeps the division below from dividing by zero.
                if ((a.Y <= y) == (b.Y <= y)) continue;
                crossings.push_back({(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) * scale, b.Y > a.Y ? 1 : -1});
            }
        std::sort(crossings.begin(), crossings.end(), [](const TCrossing& l, const TCrossing& r) { return l.X < r.X; });
        int winding = 0;
        // The winding after crossing i holds up to crossing i + 1. Two nested contours running the
        // same way give 1, 2, 1, 0 and fill the inner one; running opposite ways they give 1, 0,
        // 1, 0 and leave a hole.
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].Direction;
            if (winding == 0) continue;
            // The sample columns whose centres lie in [from, to).
            const int last = size * kSamples;
            // Column c has its centre at (c + 0.5) / 16 pixels, so an edge at X = 2 gives
            // ceil(31.5) = 32, the first column of pixel 2. Both ends round alike, so adjoining
            // spans neither overlap nor leave a gap; the clamp cuts off what lies outside the
            // picture.
            const int from = std::clamp(int(std::ceil(crossings[i].X * kSamples - 0.5)), 0, last);
            const int to = std::clamp(int(std::ceil(crossings[i + 1].X * kSamples - 0.5)), 0, last);
            int* pixels = covered.data() + std::size_t(row / kSamples) * std::size_t(size);
            for (int column = from; column < to; ++column) ++pixels[column / kSamples];
        }
    }
    return covered;
}

}  // namespace

TDrawing ReadDrawing(const std::string& text, const std::string& where) { return TReader(text, where).Read(); }

TBytes RenderDrawing(const TDrawing& drawing, int size) {
    // Straight (not premultiplied) colour, as PNG stores it, painted with
    // the usual "over": each path above what is already there.
    std::vector<double> rgba(std::size_t(size) * std::size_t(size) * 4);
    const double scale = size / drawing.Size;
    for (const TFilledPath& path : drawing.Paths) {
        const std::vector<int> covered = Coverage(path, size, scale);
        const double colour[3] = {double(path.Rgb >> 16 & 0xFF), double(path.Rgb >> 8 & 0xFF), double(path.Rgb & 0xFF)};
        for (std::size_t i = 0; i < covered.size(); ++i) {
            const double alpha = double(covered[i]) / (kSamples * kSamples);
            // An uncovered pixel keeps its value; were it still transparent, out would be 0 and
            // the division below 0 / 0.
            if (alpha == 0) continue;
            double* p = &rgba[i * 4];
            // Red at half coverage over opaque blue gives out = 1 and the colour 127.5, 0, 127.5.
            // Over an empty pixel below is 0, so the colour stays full red and only alpha is 0.5.
            const double below = p[3] * (1 - alpha);
            const double out = alpha + below;
            for (int c = 0; c < 3; ++c) p[c] = (colour[c] * alpha + p[c] * below) / out;
            p[3] = out;
        }
    }
    TBytes out(rgba.size());
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) out[i + std::size_t(c)] = static_cast<unsigned char>(std::lround(rgba[i + std::size_t(c)]));
        out[i + 3] = static_cast<unsigned char>(std::lround(rgba[i + 3] * 255));
    }
    return out;
}

}  // namespace rescomp
