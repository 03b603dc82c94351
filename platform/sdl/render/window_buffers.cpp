// The OpenGL buffers the game's windows ask for.
#include "platform/sdl/render/window_buffers.h"

#include <SDL.h>

namespace sdl {

void askForColourOnlyWindow() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

}  // namespace sdl
