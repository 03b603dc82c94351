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

// A PNG's chunks, each whole, up to its end chunk.
bool pngWhole(std::ifstream& in, std::uintmax_t fileSize) {
    std::uintmax_t offset = 8;
    unsigned char chunk[8];
    in.seekg(static_cast<std::streamoff>(offset));
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        offset += 12 + static_cast<std::uintmax_t>(bigEndian(chunk, 4));  // length, type, data, checksum
        if (offset > fileSize) return false;
        if (std::equal(chunk + 4, chunk + 8, "IEND")) return true;
        in.seekg(static_cast<std::streamoff>(offset));
    }
    return false;
}

// A JPEG ends with its end-of-image marker.
bool jpegWhole(std::ifstream& in, std::uintmax_t fileSize) {
    if (fileSize < 4) return false;
    unsigned char end[2];
    in.seekg(static_cast<std::streamoff>(fileSize - 2));
    return in.read(reinterpret_cast<char*>(end), 2) && end[0] == 0xFF && end[1] == 0xD9;
}

}  // namespace

bool imageIsWhole(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) return false;
    unsigned char head[2] = {0, 0};
    in.read(reinterpret_cast<char*>(head), 2);
    in.clear();
    if (head[0] == 0x89 && head[1] == 'P') return pngWhole(in, size);
    if (head[0] == 0xFF && head[1] == 0xD8) return jpegWhole(in, size);
    return true;
}

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    // A picture stored trimmed of its clear margins is laid out at its full size.
    if (auto layout = readPictureLayout(file))
        return Size{static_cast<float>(layout->fullWidth), static_cast<float>(layout->fullHeight)};
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (auto s = pngSize(head)) return s;
    in.clear();
    in.seekg(0);
    return jpegSize(in);
}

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
    if (auto size = readImageSize(assetDir_ / name)) {
        t->size = *size;
        if (!imageIsWhole(assetDir_ / name))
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
