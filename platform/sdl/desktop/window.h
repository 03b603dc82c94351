// The game's desktop window and its renderer, owned together: made at the
// size the options ask for (or over the whole screen), destroyed with it.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace sdl {

class Window {
public:
    // Check ok() before use; SDL_GetError() says why a window could not be made.
    Window(int width, int height, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return window_ && renderer_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Whether presenting waits for the screen's refresh.
    bool vsync() const { return vsync_; }
    // The window's size in screen points (what mouse positions are given in).
    SDL_Point size() const;
    bool fullscreen() const;
    void setFullscreen(bool on);
    // Saves what the renderer has drawn into `file` as a PNG; false, with
    // `error` set, when it cannot.
    bool saveShown(const std::string& file, std::string& error) const;

private:
    struct DestroyWindow {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // The renderer goes first, then its window.
    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
    bool vsync_ = false;
};

}  // namespace sdl
