// Frames held by a test so that a screenshot shows one exact moment: while
// they are held, the browser's animation frames run none of the game.
#pragma once

namespace web {

void holdFrames(bool hold);

}  // namespace web
