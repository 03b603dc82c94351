// Numbers and sizes read from text (command lines, simulator scripts): the whole
// text must be the number, with no spaces or trailing characters, in range for
// its type, and a floating-point number must be finite.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// A plain decimal floating-point number, read as std::from_chars reads one
// (which not every C++ library the game is built with has for floating point).
bool parseDecimal(std::string_view text, double& value);

template <class T>
bool parseNumber(std::string_view text, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        double read = 0;
        if (!parseDecimal(text, read) || !std::isfinite(static_cast<T>(read))) return false;
        value = static_cast<T>(read);
        return true;
    } else {
        const char* end = text.data() + text.size();
        T read{};
        auto [stop, error] = std::from_chars(text.data(), end, read);
        if (error != std::errc() || stop != end) return false;
        value = read;
        return true;
    }
}

// The shortest text that reads back as the same float ("848", "0.1", "1e-05").
std::string shortestText(float value);

// "WxH": two whole numbers from 1 to 16384, such as "1096x640".
bool parseSize(std::string_view text, int& width, int& height);
// A screen: "WxH" in its own pixels, or "WxH@R", a window of W x H points at
// pixel ratio R (a number from 1 to 8); gives the drawable's size in pixels,
// as parseSize bounds it.
bool parseScreenSize(std::string_view text, int& width, int& height);

}  // namespace engine
