/*
 * Turns a text pixel map into a 4-bit icon image and, in the same pass, an RGBA copy of its
 * pixels. Sets of such images are then listed in one of two directories, for resources or for an
 * .ico file, whose entries differ only in the last field: a resource id or a file offset. Numbers
 * wider than a byte are written low byte first.
 */
#include "Icon.h"

#include <array>
#include <sstream>

namespace rescomp {

namespace {

// The standard 16-colour palette, as RGB.
constexpr std::array<std::uint32_t, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

void Put16(TBytes& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(TBytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

// Blank lines and '#' lines are dropped first, so the row numbers in the errors count picture
// rows, not lines of the file.
TIconPicture ReadPixelMap(const std::string& text, const std::string& where) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        rows.push_back(line);
    }
    const int n = int(rows.size());
    if (n != 16 && n != 32 && n != 48) throw TError(where + ": an icon is 16, 32 or 48 rows, not " + std::to_string(n));
    TIconPicture pic{n, {}, {}};
    TBytes& dib = pic.Dib;
    // Rows are padded to whole groups of 4 bytes: at n = 48 a colour row takes 24 bytes, and a
    // mask row's 6 bytes become 8.
    const std::size_t xorStride = ((std::size_t(n) * 4 + 31) / 32) * 4;
    const std::size_t andStride = ((std::size_t(n) + 31) / 32) * 4;
    Put32(dib, 40);
    Put32(dib, std::uint32_t(n));
    // The height field counts the colour bitmap and the mask together, hence twice the rows.
    Put32(dib, std::uint32_t(2 * n));
    Put16(dib, 1);
    Put16(dib, 4);
    Put32(dib, 0);
    Put32(dib, std::uint32_t((xorStride + andStride) * std::size_t(n)));
    for (int i = 0; i < 4; ++i) Put32(dib, 0);
    // Palette entries are stored blue, green, red and a zero byte.
    for (const std::uint32_t rgb : kPalette) {
        dib.push_back(static_cast<unsigned char>(rgb));
        dib.push_back(static_cast<unsigned char>(rgb >> 8));
        dib.push_back(static_cast<unsigned char>(rgb >> 16));
        dib.push_back(0);
    }
    // Both start zeroed, as the loop below only ORs bits into them.
    TBytes xorBits(xorStride * std::size_t(n)), andBits(andStride * std::size_t(n));
    pic.Rgba.reserve(std::size_t(n) * std::size_t(n) * 4);
    for (int y = 0; y < n; ++y) {
        const std::string& row = rows[std::size_t(y)];
        if (int(row.size()) != n)
            throw TError(where + ": row " + std::to_string(y + 1) + " is not " + std::to_string(n) + " pixels wide");
        const std::size_t stored = std::size_t(n - 1 - y);  // bottom-up
        for (int x = 0; x < n; ++x) {
            const char c = row[std::size_t(x)];
            unsigned index = 0;
            if (c == '.') {
                // The leftmost pixel is the highest bit. The colour index stays 0, black, so that
                // combining it by XOR leaves the background as it was.
                andBits[stored * andStride + std::size_t(x) / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            } else if (c >= '0' && c <= '9') {
                index = unsigned(c - '0');
            } else if (c >= 'A' && c <= 'F') {
                index = unsigned(c - 'A' + 10);
            } else {
                throw TError(where + ": row " + std::to_string(y + 1) + " has the character '" + c + "'");
            }
            // Two pixels share a byte, the left one in the high half: x = 5 goes to the low half
            // of byte 2.
            xorBits[stored * xorStride + std::size_t(x) / 2] |=
                static_cast<unsigned char>(x % 2 ? index : index << 4);
            const std::uint32_t rgb = kPalette[index];
            pic.Rgba.insert(pic.Rgba.end(), {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                                             static_cast<unsigned char>(rgb), static_cast<unsigned char>(c == '.' ? 0 : 255)});
        }
    }
    dib.insert(dib.end(), xorBits.begin(), xorBits.end());
    dib.insert(dib.end(), andBits.begin(), andBits.end());
    return pic;
}

namespace {
// Writes the 12 bytes that both kinds of entry share; the caller must add the last field, 2 bytes
// for an id or 4 for an offset.
void PutEntryHead(TBytes& out, const TIconPicture& pic) {
    out.push_back(static_cast<unsigned char>(pic.Size));
    out.push_back(static_cast<unsigned char>(pic.Size));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, std::uint32_t(pic.Dib.size()));
}
}  // namespace

// The images must come in the order in which their ids were given out.
TBytes GroupDirectory(const std::vector<TIconPicture>& images, std::uint16_t firstId) {
    TBytes out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, unsigned(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        PutEntryHead(out, images[i]);
        Put16(out, unsigned(firstId + i));
    }
    return out;
}

TBytes IcoFile(const std::vector<TIconPicture>& images) {
    TBytes out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, unsigned(images.size()));
    // The data starts behind the 6-byte header and 16 bytes per entry, at 54 for three images. The
    // offsets hold only while the data is appended in the same order as the entries.
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (const TIconPicture& pic : images) {
        PutEntryHead(out, pic);
        Put32(out, offset);
        offset += std::uint32_t(pic.Dib.size());
    }
    for (const TIconPicture& pic : images) out.insert(out.end(), pic.Dib.begin(), pic.Dib.end());
    return out;
}

}  // namespace rescomp
