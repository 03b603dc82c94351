// Whisker Bay's pictures, font and words on the desktop's own cards (the house
// ad and the rewarded "video"): what the desktop game and the simulator's
// --desktop-cards hand the desktop's cards.
#pragma once

#include "platform/sdl/desktop/card_art.h"

sdl::CardArt whiskerbayCards();
