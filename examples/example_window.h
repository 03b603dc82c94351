// The smallest desktop host for an engine::Runtime, shared by the examples:
// a window, the fixed 1/60 s step from the real clock, the left mouse button as
// the touch and Escape as the back key. (The game's own host is
// platform/sdl/desktop, with audio, cards, full screen and the rest.)
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>

#include <SDL.h>

#include "engine/runtime.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"
#include "platform/sdl/render/sdl_libraries.h"

namespace example {

// Opens the window, lets `start` run the first scene, and plays until the
// window closes or the stage ends.
inline int run(const char* title, const std::function<void()>& start) {
    sdl::SdlLibraries libraries(SDL_INIT_VIDEO);
    if (!libraries.ok()) return std::fprintf(stderr, "%s: %s\n", title, libraries.error().c_str()), 1;
    static constexpr engine::Size kDesign{1096, 640};
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDesign.width,
                                          kDesign.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return std::fprintf(stderr, "%s: %s\n", title, SDL_GetError()), 1;
    {
        sdl::FontCache fonts(WB_EXAMPLE_ASSET_DIR);
        sdl::TtfTextMeasurer text(fonts);
        engine::Services services;
        services.text = &text;
        engine::Runtime runtime(services, WB_EXAMPLE_ASSET_DIR, kDesign);
        sdl::SceneRenderer scenes(renderer, fonts, WB_EXAMPLE_ASSET_DIR);
        start();

        auto design = [window](int x, int y) {
            int w, h;
            SDL_GetWindowSize(window, &w, &h);
            return engine::Vec2{x * kDesign.width / w, kDesign.height * (1 - float(y) / h)};
        };
        Uint64 last = SDL_GetPerformanceCounter();
        double pending = 0;
        for (bool quit = false; !quit && !runtime.stage().ended();) {
            for (SDL_Event e; SDL_PollEvent(&e);) {
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_MOUSEBUTTONDOWN) runtime.touchDown(design(e.button.x, e.button.y));
                if (e.type == SDL_MOUSEMOTION && (e.motion.state & SDL_BUTTON_LMASK))
                    runtime.touchMove(design(e.motion.x, e.motion.y));
                if (e.type == SDL_MOUSEBUTTONUP) runtime.touchUp(design(e.button.x, e.button.y));
                if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_ESCAPE) runtime.keyReleased(engine::Key::Back);
            }
            Uint64 now = SDL_GetPerformanceCounter();
            pending += std::min(double(now - last) / SDL_GetPerformanceFrequency(), 0.25);
            last = now;
            for (; pending >= engine::kFrameSeconds; pending -= engine::kFrameSeconds) runtime.frame();
            scenes.drawStage(runtime.stage());
            SDL_RenderPresent(renderer);
            scenes.finishFrame();
            SDL_Delay(1);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace example
