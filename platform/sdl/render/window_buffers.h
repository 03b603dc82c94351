// What a window of the game asks of OpenGL before it is made: colour alone.
#pragma once

namespace sdl {

// Asks for a window with colour and nothing else: no depth, stencil or alpha
// buffer and no multisampling. The 2D renderer tests neither depth nor
// stencil and never shows the window's alpha, and SDL asks for a depth buffer
// unless told otherwise; in a browser that buffer is kept and cleared for
// every frame, and an opaque canvas needs no blending into the page. Call it
// once SDL's video has started, before the window and its renderer are made.
void askForColourOnlyWindow();

}  // namespace sdl
