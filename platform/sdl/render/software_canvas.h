// An off-screen picture of the stage drawn by SDL's software renderer into a
// surface: screenshots without a display, and pixels that tests can read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/stage.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"

namespace sdl {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False (with the reason in error()) when the surface or renderer could not be made.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void draw(const engine::Stage& stage);
    // The colour at a pixel (x from the left, y from the top).
    SDL_Color pixel(int x, int y) const;
    bool savePng(const std::string& file, std::string& error) const;
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scenes_;
    std::string error_;
};

}  // namespace sdl
