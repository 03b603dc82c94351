// Turning engine textures into SDL textures, and keeping them fresh.
#include "platform/sdl/render/texture_bank.h"

#include <cstdio>

#include <SDL_image.h>

namespace sdl {
namespace {
// About three seconds of frames at 60 Hz.
constexpr std::uint64_t kTextKeptFrames = 180;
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

SDL_Texture* TextureBank::make(const engine::Texture& t) {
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
        e = Entry{make(*texture), texture->kind, texture->file, texture->text, texture->fontSize, texture->version};
    }
    e.lastUsedFrame = frame_ + 1;
    return e.sdl;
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
