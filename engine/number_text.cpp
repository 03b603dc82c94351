// Numbers read from text (see number_text.h).
#include "engine/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

// strtod reads the same decimal numbers once what from_chars refuses (a
// leading space or '+', hexadecimal) is refused first; the text is copied so
// that strtod stops where the text does.
bool parseDecimal(std::string_view text, double& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    value = read;
    return true;
}

// As few significant digits as read back exactly: at most 9 for a float.
std::string shortestText(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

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

bool parseScreenSize(std::string_view text, int& width, int& height) {
    const auto at = text.find('@');
    int w = 0, h = 0;
    if (!parseSize(text.substr(0, at), w, h)) return false;
    double ratio = 1;
    if (at != std::string_view::npos && !(parseNumber(text.substr(at + 1), ratio) && ratio >= 1 && ratio <= 8))
        return false;
    const auto pixels = [ratio](int points) { return static_cast<int>(std::lround(points * ratio)); };
    return parseSize(std::to_string(pixels(w)) + "x" + std::to_string(pixels(h)), width, height);
}

}  // namespace engine
