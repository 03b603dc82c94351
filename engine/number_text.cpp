/*
 * Splits the text at its first 'x' and writes the outputs only when both halves parse and are in
 * range, so failure leaves them unchanged.
 */
#include "engine/number_text.h"

namespace engine {

bool parseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    auto inRange = [](int n) { return n >= 1 && n <= 16384; };
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h) || !inRange(w) || !inRange(h))
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace engine
