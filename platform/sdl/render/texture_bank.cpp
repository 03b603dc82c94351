// Turning engine textures into SDL textures, and keeping them fresh.
#include "platform/sdl/render/texture_bank.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include <SDL_image.h>

namespace sdl {
namespace {
// About three seconds of frames at 60 Hz.
constexpr std::uint64_t kTextKeptFrames = 180;

// The box around every pixel with some opacity, one pixel wider on each side
// so filtering at the edges still blends with the clear border.
UvBox visibleBox(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(rgba);
    const float w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
    SDL_FreeSurface(rgba);
    if (maxX < 0) return {0, 0, 0, 0};
    return {std::max(0, minX - 1) / w, std::max(0, minY - 1) / h, std::min(w, maxX + 2.0f) / w,
            std::min(h, maxY + 2.0f) / h};
}
}  // namespace

TextureBank::TextureBank(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir)
    : renderer_(renderer), fonts_(fonts), assetDir_(std::move(assetDir)) {}

TextureBank::~TextureBank() {
    for (auto& [key, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
}

bool TextureBank::matches(const Entry& e, const engine::Texture& t) {
    if (e.kind != t.kind || e.file != t.file) return false;
    return t.kind != engine::Texture::Kind::Text ||
           (e.version == t.version && e.fontSize == t.fontSize && e.text == t.text);
}

SDL_Texture* TextureBank::make(const engine::Texture& t, UvBox& visible) {
    SDL_Surface* surface = nullptr;
    if (t.kind == engine::Texture::Kind::Image) {
        if (t.size.width <= 0 || t.size.height <= 0) return nullptr;
        surface = IMG_Load((assetDir_ / t.file).string().c_str());
        if (!surface) std::fprintf(stderr, "warning: image '%s' cannot be decoded: %s\n", t.file.c_str(), IMG_GetError());
    } else if (t.kind == engine::Texture::Kind::Text && !t.text.empty()) {
        if (TTF_Font* font = fonts_.font(t.file, t.fontSize))
            surface = TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return nullptr;
    if (t.kind == engine::Texture::Kind::Image) visible = visibleBox(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) std::fprintf(stderr, "warning: texture for '%s' cannot be made: %s\n", t.file.c_str(), SDL_GetError());
    return texture;
}

SDL_Texture* TextureBank::get(const engine::Texture* texture) {
    if (!texture || texture->kind == engine::Texture::Kind::Solid) return nullptr;
    Entry& e = entries_[texture];
    if (e.lastUsedFrame == 0 || !matches(e, *texture)) {
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        UvBox visible;
        SDL_Texture* made = make(*texture, visible);
        e = Entry{made, texture->kind, texture->file, texture->text, texture->fontSize, texture->version, 0, visible};
    }
    e.lastUsedFrame = frame_ + 1;
    return e.sdl;
}

UvBox TextureBank::visiblePart(const engine::Texture* texture) const {
    auto it = entries_.find(texture);
    return it == entries_.end() ? UvBox{} : it->second.visible;
}

void TextureBank::forgetAll() {
    for (auto& [key, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
    entries_.clear();
}

void TextureBank::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        const Entry& e = item.second;
        if (e.kind != engine::Texture::Kind::Text || e.lastUsedFrame + kTextKeptFrames > frame_) return false;
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        return true;
    });
}

}  // namespace sdl
