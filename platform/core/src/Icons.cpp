/*
 * Turns palette icons from the resources into 32-bit pixels, top row first. LoadIconGroup walks
 * the group's directory, fetches each image by its number and hands it to DecodeIconImage. Both
 * read through TReader, which checks every byte position, so truncated data ends in EReadError
 * instead of a read past the end.
 */
#include "platform/Icons.h"

#include <cstring>

namespace platform {

namespace {

class TReader {
public:
    explicit TReader(TResourceBytes bytes) : FBytes(bytes) {}
    std::uint32_t U8(std::size_t at) const { return Byte(at); }
    // The low byte comes first: 0x28 followed by 0x01 reads as 0x0128.
    std::uint32_t U16(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
    std::size_t Size() const { return FBytes.size(); }

private:
    std::uint32_t Byte(std::size_t at) const {
        if (at >= FBytes.size()) throw EReadError("icon data truncated at byte " + std::to_string(at));
        return std::to_integer<std::uint32_t>(FBytes[at]);
    }
    TResourceBytes FBytes;
};

}  // namespace

TIconImage DecodeIconImage(TResourceBytes bytes) {
    const TReader r(bytes);
    const std::uint32_t headerSize = r.U32(0);
    if (headerSize < 40) throw EReadError("icon image has no bitmap header");
    const int width = int(r.U32(4));
    // A 32 by 32 icon therefore stores a height of 64.
    const int height = int(r.U32(8)) / 2;  // the XOR image and the AND mask
    const std::uint32_t bits = r.U16(14);
    // Also turns away negative sizes and a stored height of 1, which halves to 0. The upper limit
    // bounds the pixel buffer allocated below.
    if (width <= 0 || height <= 0 || width > 256 || height > 256)
        throw EReadError("icon image of unsupported size");
    if (bits != 1 && bits != 4 && bits != 8) throw EReadError("icon image of " + std::to_string(bits) + " bits per pixel");
    std::uint32_t colors = r.U32(32);
    // Zero means a full palette: 16 colours at 4 bits.
    if (colors == 0) colors = 1u << bits;
    const std::size_t palette = headerSize;
    const std::size_t xorBits = palette + 4 * colors;
    // Rows are padded to whole 4-byte units. A width of 20 at 4 bits takes 80 bits, so 12 bytes;
    // its mask row of 20 bits takes 4.
    const std::size_t xorStride = ((std::size_t(width) * bits + 31) / 32) * 4;
    const std::size_t andBits = xorBits + xorStride * std::size_t(height);
    const std::size_t andStride = ((std::size_t(width) + 31) / 32) * 4;

    TIconImage image{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = std::size_t(height - 1 - y);  // stored bottom-up
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = std::size_t(x) * bits;
            const std::uint32_t byte = r.U8(xorBits + row * xorStride + bit / 8);
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and takes
            // the upper half of the byte, x = 1 shifts by 0 and takes the lower half.
            const std::uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index >= colors) throw EReadError("icon pixel outside its palette");
            const bool transparent = (r.U8(andBits + row * andStride + std::size_t(x) / 8) >> (7 - x % 8)) & 1;
            const std::uint32_t quad = r.U32(palette + 4 * index);
            const std::uint32_t rgb = quad & 0xFFFFFF;  // RGBQUAD: blue, green, red, 0
            // Read low byte first, blue, green and red become 0xRRGGBB. An opaque pixel gets full
            // alpha; a transparent one is zero throughout, whatever its palette colour.
            image.Pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = transparent ? 0u : 0xFF000000u | rgb;
        }
    }
    return image;
}

std::vector<TIconImage> LoadIconGroup(TResourceBytes group) {
    const TReader r(group);
    // The second word tells icons, type 1, from cursors, type 2.
    if (r.U16(0) != 0 || r.U16(2) != 1) throw EReadError("not an icon group");
    const std::uint32_t count = r.U16(4);
    std::vector<TIconImage> images;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries of 14 bytes follow a 6-byte header: the second starts at 20 and has its image
        // number at 32.
        const std::size_t entry = 6 + 14 * std::size_t(i);
        const int id = int(r.U16(entry + 12));
        TResourceBytes image;
        // One missing image fails the whole group rather than being skipped.
        if (!FindResourceBytes(HInstance, RT_ICON, TResName(id), image))
            throw EResNotFound("resource " + std::to_string(id) + " of type ICON not found");
        images.push_back(DecodeIconImage(image));
    }
    return images;
}

}  // namespace platform
