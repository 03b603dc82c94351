// The picture layout chunk: big-endian like the rest of PNG. Full size,
// offset and stored size as 32-bit numbers, the outline's corners and the
// parts as 16-bit ones, a part's opacity as one byte.
#include "engine/picture_layout.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Six 32-bit sizes, eight corners of two 16-bit coordinates and the 32-bit part count: 24 + 32 + 4
// = 60 bytes. This must match the fields the encoder writes and the decoder reads.
constexpr std::size_t kHeaderBytes = 6 * 4 + 8 * 2 * 2 + 4;
// Four 16-bit edges and the opacity byte make 9, so a chunk with 2 parts holds 60 + 2 * 9 = 78
// bytes.
constexpr std::size_t kPartBytes = 4 * 2 + 1;

class Writer {
public:
    void u32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    void u16(std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    std::vector<std::uint8_t> bytes;
};

// Advances through big-endian fields without knowing where the data ends, so the caller must check
// the size before reading.
class Reader {
public:
    explicit Reader(const std::uint8_t* p) : p_(p) {}
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | *p_++;
        return v;
    }
    std::uint16_t u16() {
        std::uint16_t v = static_cast<std::uint16_t>((p_[0] << 8) | p_[1]);
        p_ += 2;
        return v;
    }
    std::uint8_t u8() { return *p_++; }

private:
    const std::uint8_t* p_;
};

// Sizes that fit the 16-bit fields and a part inside the stored pixels.
bool plausible(const PictureLayout& l) {
    // The order matters: width and height are bounded before they are added to the offsets, which
    // decoding caps at 2^30, so the sums fit an int.
    const bool sizes = l.width > 0 && l.height > 0 && l.width <= 32767 && l.height <= 32767 && l.offsetX >= 0 &&
                       l.offsetY >= 0 && l.offsetX + l.width <= l.fullWidth && l.offsetY + l.height <= l.fullHeight &&
                       l.fullWidth <= 32767 && l.fullHeight <= 32767;
    return sizes && std::all_of(l.parts.begin(), l.parts.end(), [&](const PictureRect& r) {
               // The strict comparison refuses empty parts, while x1 and y1 may equal the stored
               // size because they are exclusive.
               return 0 <= r.x0 && r.x0 < r.x1 && r.x1 <= l.width && 0 <= r.y0 && r.y0 < r.y1 && r.y1 <= l.height;
           });
}

}  // namespace

std::vector<std::uint8_t> encodePictureLayout(const PictureLayout& layout) {
    Writer w;
    for (int v : {layout.fullWidth, layout.fullHeight, layout.offsetX, layout.offsetY, layout.width, layout.height})
        w.u32(static_cast<std::uint32_t>(v));
    for (const auto& corner : layout.outline)
        for (std::int16_t v : corner) w.u16(static_cast<std::uint16_t>(v));
    w.u32(static_cast<std::uint32_t>(layout.parts.size()));
    for (const PictureRect& r : layout.parts) {
        for (int v : {r.x0, r.y0, r.x1, r.y1}) w.u16(static_cast<std::uint16_t>(v));
        w.bytes.push_back(r.opaque ? 1 : 0);
    }
    return w.bytes;
}

std::optional<PictureLayout> decodePictureLayout(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return std::nullopt;
    Reader r(data);
    PictureLayout l;
    // Capping before the cast keeps huge values from turning negative; 2^30 is still far beyond
    // 32767, so plausible() refuses it.
    for (int* v : {&l.fullWidth, &l.fullHeight, &l.offsetX, &l.offsetY, &l.width, &l.height})
        *v = static_cast<int>(std::min<std::uint32_t>(r.u32(), 1u << 30));
    // Corners are signed: -1 is stored as 0xFFFF and comes back as -1.
    for (auto& corner : l.outline)
        for (std::int16_t& v : corner) v = static_cast<std::int16_t>(r.u16());
    const std::uint32_t count = r.u32();
    // The count is bounded before it sizes anything, and the exact size match keeps the part reads
    // below inside the data.
    if (count > kMaxPictureParts || size != kHeaderBytes + std::size_t{count} * kPartBytes) return std::nullopt;
    l.parts.resize(count);
    for (PictureRect& part : l.parts) {
        for (int* v : {&part.x0, &part.y0, &part.x1, &part.y1}) *v = r.u16();
        part.opaque = r.u8() != 0;
    }
    if (!plausible(l)) return std::nullopt;
    return l;
}

std::optional<PictureLayout> findPictureLayout(const std::uint8_t* png, std::size_t size) {
    if (size < 8 || std::memcmp(png, "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    // The chunk comes before the pixels; stop at the first IDAT. 64-bit
    // offsets: a chunk length near 4 GB cannot wrap them round where size_t
    // is 32 bits.
    for (std::uint64_t at = 8; at + 8 <= size;) {
        const std::uint8_t* head = png + at;
        // The loop condition guarantees these 8 bytes of length and type; a temporary Reader
        // leaves head at the chunk's start.
        const std::uint32_t length = Reader(head).u32();
        if (std::memcmp(head + 4, "IDAT", 4) == 0 || std::memcmp(head + 4, "IEND", 4) == 0) break;
        if (std::memcmp(head + 4, kPictureLayoutChunk, 4) == 0) {
            // The first layout chunk decides: if it is oversized, cut short or fails to decode, no
            // later one is tried.
            if (length > (1u << 24) || at + 8 + length > size) return std::nullopt;
            return decodePictureLayout(head + 8, length);
        }
        // From 8, a 13-byte IHDR moves on to 8 + 12 + 13 = 33.
        at += 12 + std::uint64_t{length};  // length, type, data, checksum
    }
    return std::nullopt;
}

// An unopenable file gives the same empty result as a picture without the chunk.
std::optional<PictureLayout> readPictureLayout(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return findPictureLayout(bytes.data(), bytes.size());
}

}  // namespace engine
