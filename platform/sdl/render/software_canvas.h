// Off-screen pictures of the stage: screenshots without a display, and pixels
// that tests can read. A Canvas keeps the last drawn frame in a surface;
// SoftwareCanvas draws it with SDL's software renderer (fast, nearest-pixel
// sampling, for tests), WindowlessCanvas with the same accelerated renderer and
// linear filtering as the desktop window, in a hidden window of SDL's offscreen
// video driver, so a screenshot is what a player sees.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/stage.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"

namespace sdl {

class Canvas {
public:
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False (with the reason in error()) when the canvas could not be made.
    bool ok() const { return renderer_ != nullptr && surface_ != nullptr; }
    const std::string& error() const { return error_; }

    virtual void draw(const engine::Stage& stage) = 0;
    // The colour at a pixel (x from the left, y from the top) of the last frame.
    SDL_Color pixel(int x, int y) const;
    bool savePng(const std::string& file, std::string& error) const;
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The renderer drawing the stage; null when the canvas could not be made.
    SceneRenderer* sceneRenderer() { return scenes_.get(); }

protected:
    Canvas() = default;
    // Draws the stage with the canvas's renderer (into its current target).
    void drawStage(const engine::Stage& stage);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scenes_;
    std::string error_;
};

class SoftwareCanvas : public Canvas {
public:
    SoftwareCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir);
    ~SoftwareCanvas() override;
    void draw(const engine::Stage& stage) override;
};

class WindowlessCanvas : public Canvas {
public:
    WindowlessCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir);
    ~WindowlessCanvas() override;
    void draw(const engine::Stage& stage) override;

private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
};

// The canvas screenshots use: windowless when this machine can make one,
// otherwise the software one (with a warning on stderr saying why).
std::unique_ptr<Canvas> makeShotCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir);

}  // namespace sdl
