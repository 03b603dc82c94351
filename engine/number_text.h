// Numbers and sizes read from text (command lines, simulator scripts): the whole
// text must be the number, with no spaces or trailing characters, in range for
// its type, and a floating-point number must be finite.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
bool parseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    T read{};
    auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || stop != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(read)) return false;
    }
    value = read;
    return true;
}

// "WxH": two whole numbers from 1 to 16384, such as "1096x640".
bool parseSize(std::string_view text, int& width, int& height);

}  // namespace engine
