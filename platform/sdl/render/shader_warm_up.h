// Has the rasteriser build, ahead of need, its pixel code for every way the
// game draws: one tiny triangle for each kind of texture (with alpha, without,
// none), each blending and each filtering, into the window and into a render
// target. A software OpenGL rasteriser that compiles that code on first use
// (Mesa's llvmpipe does) would otherwise stall the first frame of a scene
// change that needs it. A few a frame, from the first frame on; the triangles
// land under the frame's own picture, which covers them.
#pragma once

#include <SDL.h>

namespace sdl {

class ShaderWarmUp {
public:
    ShaderWarmUp() = default;
    ~ShaderWarmUp() { forget(); }
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    // Draws the next few ways; nothing once all are done.
    void step(SDL_Renderer* renderer);
    // The device lost its textures: starts over.
    void forget();
    // Draws one tiny triangle into its render target. llvmpipe keeps the
    // textures drawn into the window since a render target was last drawn
    // into, destroyed ones too, until one is: this lets destroyed ones go.
    void drawIntoTarget(SDL_Renderer* renderer);

private:
    SDL_Texture* texture(SDL_Renderer* renderer, int kind);
    // Its render target, made on first use; null when the renderer has none.
    SDL_Texture* target(SDL_Renderer* renderer);

    int next_ = 0;
    SDL_Texture* withAlpha_ = nullptr;
    SDL_Texture* withoutAlpha_ = nullptr;
    SDL_Texture* target_ = nullptr;
};

}  // namespace sdl
