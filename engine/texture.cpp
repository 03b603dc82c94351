// The texture cache and image-size reading from PNG and JPEG headers; the core
// needs sizes (layout and hit tests) but never pixels. It also tells every
// backend alike when a picture is cut short and cannot be drawn whole.
#include "engine/texture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/picture_layout.h"

namespace engine {
namespace {

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<Size> pngSize(const std::vector<unsigned char>& head) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (head.size() < 24 || !std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    return Size{static_cast<float>(bigEndian(&head[16], 4)), static_cast<float>(bigEndian(&head[20], 4))};
}

std::optional<Size> jpegSize(std::ifstream& in) {
    auto byte = [&in]() { return in.get(); };
    if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
    while (in) {
        int c = byte();
        if (c != 0xFF) return std::nullopt;
        int marker = byte();
        while (marker == 0xFF) marker = byte();
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        std::uint32_t length = bigEndian(len, 2);
        if (length < 2) return std::nullopt;
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return std::nullopt;
            return Size{static_cast<float>(bigEndian(&sof[3], 2)), static_cast<float>(bigEndian(&sof[1], 2))};
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

// A JPEG ends with its end-of-image marker.
bool jpegWhole(std::ifstream& in, std::uintmax_t fileSize) {
    if (fileSize < 4) return false;
    unsigned char end[2];
    in.seekg(static_cast<std::streamoff>(fileSize - 2));
    return in.read(reinterpret_cast<char*>(end), 2) && end[0] == 0xFF && end[1] == 0xD9;
}

// A PNG's facts from one walk over its chunks: whole when every chunk up to
// its end chunk is there; its size the full size its layout chunk (the first
// one before the pixels) records, else its header's.
void pngFacts(std::ifstream& in, const std::vector<unsigned char>& head, std::uintmax_t fileSize, ImageFacts& facts) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bool layoutSought = head.size() >= 8 && std::equal(signature.begin(), signature.end(), head.begin());
    std::optional<PictureLayout> layout;
    std::uintmax_t offset = 8;
    in.seekg(static_cast<std::streamoff>(offset));
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), sizeof chunk);) {
        const std::uint32_t length = bigEndian(chunk, 4);
        const bool layoutChunk = std::equal(chunk + 4, chunk + 8, kPictureLayoutChunk);
        if (layoutSought && (layoutChunk || std::equal(chunk + 4, chunk + 8, "IDAT") ||
                             std::equal(chunk + 4, chunk + 8, "IEND"))) {
            layoutSought = false;
            std::vector<std::uint8_t> data(layoutChunk && length <= (1u << 24) ? length : 0);
            if (!data.empty() && in.read(reinterpret_cast<char*>(data.data()), length))
                layout = decodePictureLayout(data.data(), data.size());
            in.clear();
        }
        offset += 12 + static_cast<std::uintmax_t>(length);  // length, type, data, checksum
        if (offset > fileSize) break;
        if (std::equal(chunk + 4, chunk + 8, "IEND")) {
            facts.whole = true;
            break;
        }
        in.seekg(static_cast<std::streamoff>(offset));
    }
    if (layout) facts.size = Size{static_cast<float>(layout->fullWidth), static_cast<float>(layout->fullHeight)};
    else facts.size = pngSize(head);
}

}  // namespace

ImageFacts readImageFacts(const std::filesystem::path& file) {
    ImageFacts facts;
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    if (error) return facts;
    // Unbuffered: the walk over a PNG's chunks reads their 8-byte heads only.
    std::ifstream in;
    in.rdbuf()->pubsetbuf(nullptr, 0);
    in.open(file, std::ios::binary);
    if (!in) return facts;
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    if (head.size() >= 2 && head[0] == 0x89 && head[1] == 'P') {
        pngFacts(in, head, fileSize, facts);
    } else if (head.size() >= 2 && head[0] == 0xFF && head[1] == 0xD8) {
        std::ifstream jpeg(file, std::ios::binary);  // buffered: its markers are read byte by byte
        facts.size = jpegSize(jpeg);
        jpeg.clear();
        facts.whole = jpegWhole(jpeg, fileSize);
    } else {
        facts.whole = true;  // not judged
    }
    return facts;
}

bool imageIsWhole(const std::filesystem::path& file) { return readImageFacts(file).whole; }

std::optional<Size> readImageSize(const std::filesystem::path& file) { return readImageFacts(file).size; }

TextureCache::TextureCache(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    solid_.kind = Texture::Kind::Solid;
    solid_.size = {1, 1};
}

const Texture* TextureCache::image(const std::string& name) {
    auto it = images_.find(name);
    if (it != images_.end()) return it->second.get();
    auto t = std::make_unique<Texture>();
    t->kind = Texture::Kind::Image;
    t->file = name;
    if (const ImageFacts facts = readImageFacts(assetDir_ / name); facts.size) {
        t->size = *facts.size;
        if (!facts.whole)
            std::fprintf(stderr, "warning: image '%s' in %s is cut short; it cannot be drawn whole\n", name.c_str(),
                         assetDir_.string().c_str());
    } else {
        std::fprintf(stderr, "warning: image '%s' is missing or unreadable in %s\n", name.c_str(),
                     assetDir_.string().c_str());
    }
    return images_.emplace(name, std::move(t)).first->second.get();
}

const Texture* TextureCache::solid() { return &solid_; }

}  // namespace engine
