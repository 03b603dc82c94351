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

// The layout of a picture stored whole.
engine::PictureLayout wholePicture(SDL_Surface* surface) {
    engine::PictureLayout l;
    l.fullWidth = l.width = surface->w;
    l.fullHeight = l.height = surface->h;
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette &&
                        SDL_HasColorKey(surface) == SDL_FALSE;
    l.parts.push_back({0, 0, surface->w, surface->h, opaque});
    const auto w = static_cast<std::int16_t>(surface->w), h = static_cast<std::int16_t>(surface->h);
    l.outline = {{{0, 0}, {w, 0}, {w, 0}, {w, h}, {w, h}, {0, h}, {0, h}, {0, 0}}};
    return l;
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

SDL_Texture* TextureBank::make(const engine::Texture& t, std::optional<engine::PictureLayout>& layout) {
    SDL_Surface* surface = nullptr;
    if (t.kind == engine::Texture::Kind::Image) {
        if (t.size.width <= 0 || t.size.height <= 0) return nullptr;
        const std::filesystem::path file = assetDir_ / t.file;
        surface = IMG_Load(file.string().c_str());
        if (!surface)
            std::fprintf(stderr, "warning: image '%s' cannot be decoded: %s\n", t.file.c_str(), IMG_GetError());
        layout = engine::readPictureLayout(file);
        if (surface && layout && (layout->width != surface->w || layout->height != surface->h)) {
            std::fprintf(stderr, "warning: image '%s' does not match its layout; drawn whole\n", t.file.c_str());
            layout.reset();
        }
        if (surface && !layout) layout = wholePicture(surface);
    } else if (t.kind == engine::Texture::Kind::Text && !t.text.empty()) {
        if (TTF_Font* font = fonts_.font(t.file, t.fontSize))
            surface = TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        std::fprintf(stderr, "warning: texture for '%s' cannot be made: %s\n", t.file.c_str(), SDL_GetError());
    return texture;
}

SDL_Texture* TextureBank::get(const engine::Texture* texture) {
    if (!texture || texture->kind == engine::Texture::Kind::Solid) return nullptr;
    Entry& e = entries_[texture];
    if (e.lastUsedFrame == 0 || !matches(e, *texture)) {
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        std::optional<engine::PictureLayout> layout;
        SDL_Texture* made = make(*texture, layout);
        e = Entry{made, texture->kind,    texture->file, texture->text, texture->fontSize, texture->version,
                  0,    std::move(layout)};
    }
    e.lastUsedFrame = frame_ + 1;
    return e.sdl;
}

bool TextureBank::ready(const engine::Texture* texture) const {
    if (!texture || texture->kind == engine::Texture::Kind::Solid) return true;
    auto it = entries_.find(texture);
    return it != entries_.end() && it->second.lastUsedFrame != 0 && matches(it->second, *texture);
}

const engine::PictureLayout* TextureBank::layout(const engine::Texture* texture) const {
    auto it = entries_.find(texture);
    return it == entries_.end() || !it->second.layout || !it->second.sdl ? nullptr : &*it->second.layout;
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
