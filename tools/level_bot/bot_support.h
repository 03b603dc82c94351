// What the two level-playing bots (the aiming bot and the child-player bot)
// share: reading their "A" or "A-B" ranges of levels and seeds, and the
// headless game each attempt plays in.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/headless/headless_game.h"

namespace bot_support {

// "3" or "2-7" as the first and last number; throws std::invalid_argument
// on anything else.
inline std::pair<int, int> parseRange(const std::string& text) {
    const std::size_t dash = text.find('-');
    const int first = std::stoi(text.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    if (first > last) throw std::invalid_argument(text);
    return {first, last};
}

// A headless game seeded with `seed` that opens no scene by itself: the bot
// opens the level it plays.
inline headless::HeadlessGame::Options unlaunchedGame(unsigned seed) {
    headless::HeadlessGame::Options o;
    o.launch = false;
    o.seed = seed;
    return o;
}

}  // namespace bot_support
