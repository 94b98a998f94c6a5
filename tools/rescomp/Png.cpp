/*
 * Encodes RGBA pixels as a PNG file held in memory. PngFile puts a filter byte before each row,
 * Zlib compresses the result, and Chunk wraps each part with its length and checksum. Within Zlib,
 * matches and literals become symbols that TBits packs bit by bit onto the end of the output.
 */
#include "Png.h"

#include <array>
#include <vector>
#include <string_view>

namespace rescomp {

namespace {

// The complement on entry undoes the one on return, so passing an earlier result as crc continues
// the sum over further data.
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

// Both sums are reduced at each byte, so they cannot overflow. The single byte 97 gives a = 98 and
// b = 98, thus 0x00620062; empty data gives 1.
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
    // Taken after the length, because the checksum covers the type and the data but not the length
    // field.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// Bits into bytes, the first bit the lowest, as deflate packs them.
class TBits {
public:
    explicit TBits(TBytes& out) : FOut(out) {}
    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // A new byte is begun only when a bit needs it. Nothing else may append to the output
            // between two calls, or the bits would land in the wrong byte.
            if (FUsed == 0) FOut.push_back(0);
            FOut.back() |= static_cast<unsigned char>(((value >> i) & 1) << FUsed);
            FUsed = (FUsed + 1) % 8;
        }
    }
    // A Huffman code goes in from its highest bit.
    void PutCode(std::uint32_t code, int count) {
        for (int i = count - 1; i >= 0; --i) Put((code >> i) & 1, 1);
    }

private:
    TBytes& FOut;
    int FUsed = 0;
};

// A symbol of deflate's fixed literal/length code.
void PutSymbol(TBits& bits, int symbol) {
    // Values below 256 are literal bytes, 256 ends the block, and higher ones stand for match
    // lengths. Byte 65 is written as 0x71 in eight bits.
    if (symbol < 144) bits.PutCode(0x30 + symbol, 8);
    else if (symbol < 256) bits.PutCode(0x190 + symbol - 144, 9);
    else if (symbol < 280) bits.PutCode(symbol - 256, 7);
    else bits.PutCode(0xC0 + symbol - 280, 8);
}

// Each base goes with the number of extra bits at the same index. Length 258 has an entry of its
// own without extra bits.
constexpr int kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length from 3 to 258 and a distance from 1 to 32768; smaller values would run off the
// front of the tables. Length 20 takes base 19, symbol 269, with the remainder 1 in two bits;
// distance 10 takes code 6, base 9, again with 1 in two bits.
void PutMatch(TBits& bits, int length, int distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    PutSymbol(bits, 257 + l);
    bits.Put(std::uint32_t(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    bits.PutCode(std::uint32_t(d), 5);
    bits.Put(std::uint32_t(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// A zlib stream of one block in deflate's fixed code, repeats found in the
// last 32 KB (an icon is mostly runs of a few colours).
TBytes Zlib(const TBytes& raw) {
    // The window is the farthest distance the tables can express. The chain limit bounds the work
    // on long runs, where nearly every position has the same hash.
    constexpr int kWindow = 32768, kMaxLength = 258, kChain = 64;
    TBytes z{0x78, 0x01};
    TBits bits(z);
    bits.Put(1, 1);  // the last block
    bits.Put(1, 2);  // fixed code
    const auto hash = [&](std::size_t i) {
        return ((std::uint32_t(raw[i]) << 10) ^ (std::uint32_t(raw[i + 1]) << 5) ^ raw[i + 2]) & 0x7FFF;
    };
    // head has the latest position for each hash and previous links it to the one before; -1 ends
    // a chain.
    std::vector<std::int64_t> head(0x8000, -1), previous(raw.size(), -1);
    const auto insert = [&](std::size_t i) {
        if (i + 2 >= raw.size()) return;
        const auto h = hash(i);
        previous[i] = head[h];
        head[h] = std::int64_t(i);
    };
    for (std::size_t i = 0; i < raw.size();) {
        int best = 0, distance = 0;
        if (i + 2 < raw.size()) {
            std::int64_t candidate = head[hash(i)];
            // Chains run from near to far, so the first candidate outside the window ends the
            // search.
            for (int n = 0; candidate >= 0 && n < kChain && i - std::size_t(candidate) <= kWindow; ++n) {
                int length = 0;
                const std::size_t from = std::size_t(candidate);
                // Compares the bytes themselves, since different triples can share a hash. The
                // match may run past i into its own output: 100 equal bytes become one literal and
                // a match of length 99 at distance 1.
                while (length < kMaxLength && i + std::size_t(length) < raw.size() &&
                       raw[from + std::size_t(length)] == raw[i + std::size_t(length)])
                    ++length;
                // Strictly longer, so among equals the nearest one stays, with the smaller
                // distance to write.
                if (length > best) {
                    best = length;
                    distance = int(i - from);
                }
                candidate = previous[from];
            }
        }
        if (best >= 3) {
            PutMatch(bits, best, distance);
            // The positions inside the match are entered too, so that later repeats can start
            // there.
            for (int k = 0; k < best; ++k) insert(i + std::size_t(k));
            i += std::size_t(best);
        } else {
            PutSymbol(bits, raw[i]);
            insert(i);
            ++i;
        }
    }
    PutSymbol(bits, 256);  // the block's end
    // The checksum is of the uncompressed bytes. It starts on a fresh byte, the unused bits of the
    // last one staying zero.
    PutBe32(z, Adler32(raw));
    return z;
}

}  // namespace

TBytes PngFile(int width, int height, const TBytes& rgba) {
    // The row copies below rely on this size check. The product is formed in size_t, not in int.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        throw TError("PngFile: " + std::to_string(rgba.size()) + " bytes do not make a " + std::to_string(width) +
                     " x " + std::to_string(height) + " image");
    TBytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    TBytes header;
    PutBe32(header, std::uint32_t(width));
    PutBe32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", header);
    // One byte more per row than the pixels: a 2 x 2 image gives 2 * (1 + 8) = 18 bytes.
    TBytes raw;
    const std::size_t stride = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        const auto row = rgba.begin() + std::ptrdiff_t(std::size_t(y) * stride);
        raw.insert(raw.end(), row, row + std::ptrdiff_t(stride));
    }
    Chunk(out, "IDAT", Zlib(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace rescomp
