// Numbers read from text (see number_text.h).
#include "engine/number_text.h"

#include <cctype>
#include <cerrno>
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

}  // namespace engine
