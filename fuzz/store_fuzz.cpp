// libFuzzer target for the save file's parser. Any input must be either
// refused with a reason or read as values that encode and decode back to the
// same values; and values built from the input (keys of any text, ints of any
// size, booleans) must survive an encode and decode unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/store/save_format.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkRoundTrip(const store::Values& values) {
    store::DecodedSave again = store::decodeSave(store::encodeSave(values));
    check(again.values.has_value() && *again.values == values);
}

// Appends one code point (never a surrogate) as UTF-8.
void appendUtf8(std::string& text, std::uint32_t point) {
    point %= 0x110000;
    if (point >= 0xD800 && point <= 0xDFFF) point -= 0x800;
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Reads the input as entries: a key length byte, that many code points (one
// byte each, widened for the upper half), then a type byte and 4 value bytes.
store::Values valuesFrom(std::string_view bytes) {
    store::Values values;
    while (!bytes.empty()) {
        std::size_t length = static_cast<unsigned char>(bytes[0]) % 16;
        bytes.remove_prefix(1);
        std::string key;
        for (; length > 0 && !bytes.empty(); --length) {
            auto byte = static_cast<unsigned char>(bytes[0]);
            bytes.remove_prefix(1);
            appendUtf8(key, byte < 0x80 ? byte : byte * 977u);
        }
        if (bytes.size() < 5) break;
        bool isBool = bytes[0] & 1;
        std::int32_t number;
        std::memcpy(&number, bytes.data() + 1, 4);
        bytes.remove_prefix(5);
        if (isBool) values[key] = (number & 1) != 0;
        else values[key] = static_cast<int>(number);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    store::DecodedSave decoded = store::decodeSave(bytes);
    if (decoded.values) {
        checkRoundTrip(*decoded.values);
    } else {
        check(!decoded.problem.empty());
    }
    checkRoundTrip(valuesFrom(bytes));
    return 0;
}
