// Off-screen stage pictures (software or windowless accelerated) and PNG output.
#include "platform/sdl/render/software_canvas.h"

#include <cstddef>
#include <cstdio>

#include "platform/sdl/render/png_file.h"

namespace sdl {

// Runs after the derived destructor has destroyed the renderer. That order matters for
// SoftwareCanvas, whose renderer draws straight into this surface.
Canvas::~Canvas() {
    if (surface_) SDL_FreeSurface(surface_);
}

// Needs a canvas whose ok() is true: scenes_ stays null when construction stopped early.
void Canvas::drawStage(const engine::Stage& stage) {
    scenes_->drawStage(stage);
    scenes_->finishFrame();
}

SDL_Color Canvas::pixel(int x, int y) const {
    // Outside the picture, or without a surface, the answer is transparent black instead of a read
    // out of bounds.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stepped by the pitch, which counts bytes and may exceed width times 4; only within
    // the row is x counted in 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Canvas::savePng(const std::string& file, std::string& error) const {
    // Without a surface the caller gets the reason construction failed, copied from error_.
    if (!surface_) return error = error_, false;
    return writePng(surface_, file, error);
}

SoftwareCanvas::SoftwareCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    // The software renderer uses surface_ itself as its target, so a drawn frame is there to read
    // with no copy.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    scenes_ = std::make_unique<SceneRenderer>(renderer_, fonts, assetDir);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The scene renderer was built on renderer_, so it goes first; left to the base class, it
    // would outlive the renderer.
    scenes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SoftwareCanvas::draw(const engine::Stage& stage) {
    drawStage(stage);
    SDL_RenderPresent(renderer_);
}

// Each step needs the one before it, and a failure returns at once with its reason in error_.
// Whatever was not reached stays null or false, so ok() is false and the destructor undoes just
// what was made.
WindowlessCanvas::WindowlessCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir) {
    if (SDL_VideoInit("offscreen") != 0) {
        error_ = std::string("no offscreen video: ") + SDL_GetError();
        return;
    }
    video_ = true;
    // The desktop window's filtering: textures made from here on sample linearly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("Whisker Bay", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window_) {
        error_ = std::string("no offscreen window: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        error_ = std::string("no accelerated renderer: ") + SDL_GetError();
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    scenes_ = std::make_unique<SceneRenderer>(renderer_, fonts, assetDir);
}

WindowlessCanvas::~WindowlessCanvas() {
    scenes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_VideoQuit();
}

void WindowlessCanvas::draw(const engine::Stage& stage) {
    drawStage(stage);
    // Read the frame back before it is presented, as the window would show it.
    if (SDL_RenderReadPixels(renderer_, nullptr, surface_->format->format, surface_->pixels, surface_->pitch) != 0)
        error_ = std::string("cannot read the frame back: ") + SDL_GetError();
    SDL_RenderPresent(renderer_);
}

std::unique_ptr<Canvas> makeShotCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir) {
    auto windowless = std::make_unique<WindowlessCanvas>(width, height, fonts, assetDir);
    if (windowless->ok()) return windowless;
    std::fprintf(stderr,
                 "warning: drawing with the software renderer (%s); edges and scaled pictures look coarser "
                 "than in the window\n",
                 windowless->error().c_str());
    // Takes down the hidden window and the offscreen video driver before the fallback is made; the
    // warning above had to be printed first, as it reads the reason from this canvas.
    windowless.reset();
    return std::make_unique<SoftwareCanvas>(width, height, fonts, assetDir);
}

}  // namespace sdl
