/*
 * Creates the window and then its renderer, settling for whatever renderer SDL offers when an
 * accelerated, vsynced one is refused, and records what it got. The other methods query or change
 * that pair.
 */
#include "platform/sdl/desktop/window.h"

#include "platform/sdl/render/png_file.h"
#include "platform/sdl/render/window_buffers.h"

namespace sdl {

Window::Window(int width, int height, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    askForColourOnlyWindow();
    window_.reset(
        SDL_CreateWindow("Whisker Bay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    // With no window, renderer_ stays null and vsync_ false, so ok() reports the failure.
    if (!window_) return;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    SDL_RendererInfo info;
    // Read back from the renderer rather than assumed, because the fallback above does not ask for
    // vsync.
    vsync_ = renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

SDL_Point Window::size() const {
    SDL_Point s{1, 1};
    SDL_GetWindowSize(window_.get(), &s.x, &s.y);
    return s;
}

bool Window::fullscreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

bool Window::saveShown(const std::string& file, std::string& error) const {
    int w = 0, h = 0;
    // Output pixels, not the points size() gives: on a high-DPI screen at scale 2, an 800 x 600
    // window is saved as 1600 x 1200.
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved =
        picture &&
        SDL_RenderReadPixels(renderer_.get(), nullptr, picture->format->format, picture->pixels, picture->pitch) == 0 &&
        writePng(picture, file, error);
    // A message from writePng is kept; SDL's fills in when the surface or the pixel read failed.
    if (!saved && error.empty()) error = SDL_GetError();
    if (picture) SDL_FreeSurface(picture);
    return saved;
}

}  // namespace sdl
