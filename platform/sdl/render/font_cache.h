// The fonts of the asset folder, opened once per (file, size) through SDL_ttf,
// and the text measurer that gives labels the size their picture will have.
// TTF_Init must have succeeded before either is used (SdlLibraries does it).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/services.h"

namespace sdl {

class FontCache {
public:
    explicit FontCache(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font, or null (warned about once per file) when it cannot be opened.
    TTF_Font* font(const std::string& file, int size);
    // Opens `file` and lays out a digit, then closes it again: the font code's
    // first run is over before a scene needs a font (quietly: a font that
    // cannot be opened is warned about when a scene asks for it).
    void warmUp(const std::string& file);

private:
    std::filesystem::path assetDir_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> warned_;
};

// Measures a line of text as SDL_ttf will render it; 0 x 0 without the font.
class TtfTextMeasurer final : public engine::TextMeasurer {
public:
    explicit TtfTextMeasurer(FontCache& fonts) : fonts_(fonts) {}
    engine::Size measure(const std::string& font, int size, const std::string& text) override;

private:
    FontCache& fonts_;
};

}  // namespace sdl
