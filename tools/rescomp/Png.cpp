/*
 * Builds a whole PNG in memory from raw RGBA pixels. PngFile checks the buffer size, puts a filter
 * byte before each row and passes the rows through StoredZlib, then Chunk, which frames them with
 * a length and a CRC. Two checksums are involved: Adler-32 over the uncompressed rows inside the
 * zlib stream, and CRC-32 over each chunk around it. Output is only ever appended, so the calls
 * must follow the order of the format: IHDR, IDAT, IEND.
 */
#include "Png.h"

#include <array>
#include <string_view>

namespace rescomp {

namespace {

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const TBytes& data) {
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBe32(TBytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(TBytes& out, std::string_view type, const TBytes& data) {
    PutBe32(out, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, so the start is taken after the
    // length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks, at most 65535 bytes each.
TBytes StoredZlib(const TBytes& raw) {
    TBytes z{0x78, 0x01};
    std::size_t at = 0;
    // Runs once even for empty input, since the stream needs a final block. A 128 x 128 image
    // gives 128 * 513 = 65664 raw bytes: a block of 65535, then a last one of 129.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the big-endian checksum after
        // the blocks.
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < raw.size());
    PutBe32(z, Adler32(raw));
    return z;
}

}  // namespace

TBytes PngFile(int width, int height, const TBytes& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        throw TError("PngFile: " + std::to_string(rgba.size()) + " bytes do not make a " + std::to_string(width) +
                     " x " + std::to_string(height) + " image");
    TBytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    TBytes header;
    PutBe32(header, std::uint32_t(width));
    PutBe32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", header);
    TBytes raw;
    const std::size_t stride = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        const auto row = rgba.begin() + std::ptrdiff_t(std::size_t(y) * stride);
        raw.insert(raw.end(), row, row + std::ptrdiff_t(stride));
    }
    Chunk(out, "IDAT", StoredZlib(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace rescomp
