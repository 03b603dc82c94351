// Font opening and text measurement through SDL_ttf.
#include "platform/sdl/render/font_cache.h"

#include <cstdio>

namespace sdl {

// Closes the cached fonts, so the cache must be destroyed before TTF_Quit; callers of font() must
// not close them.
FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::font(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = size > 0 ? TTF_OpenFont((assetDir_ / file).string().c_str(), size) : nullptr;
    // Keyed by file alone: a missing file asked for at sizes 12, 18 and 24 leaves three null
    // entries but one warning.
    if (!f && warned_.insert(file).second)
        std::fprintf(stderr, "warning: font '%s' cannot be opened in %s: %s\n", file.c_str(),
                     assetDir_.string().c_str(), TTF_GetError());
    // Null is stored too, so a failed opening is not tried again for that size.
    fonts_.emplace(key, f);
    return f;
}

void FontCache::warmUp(const std::string& file) {
    constexpr int kAnySize = 16;
    // Bypasses fonts_ and warned_, so a failure here does not use up the file's one warning.
    TTF_Font* f = TTF_OpenFont((assetDir_ / file).string().c_str(), kAnySize);
    if (!f) return;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, "0", &w, &h);
    TTF_CloseFont(f);
}

engine::Size TtfTextMeasurer::measure(const std::string& font, int size, const std::string& text) {
    TTF_Font* f = fonts_.font(font, size);
    int w = 0, h = 0;
    // Empty text measures 0 x 0, without even the font's line height.
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace sdl
