// Writes and checks the save file's text with nlohmann::json.
#include "platform/store/save_format.h"

#include <array>
#include <climits>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace store {
namespace {

using Json = nlohmann::json;

// Turns values into checksummed JSON text and back, refusing the whole text at the first thing
// that does not fit. The checksum covers the compact dump of the values object, not the file's
// bytes: decodeSave() dumps the parsed values again and compares. Indentation therefore does not
// matter, but a change to what compact() prints would make existing saves fail.
constexpr const char* kFormatName = "whisker-bay-save";

std::string compact(const Json& json) {
    // Keys are the game's own text; should one not be valid UTF-8 it is
    // written with replacement characters rather than failing the save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Pads to eight digits, so 0x1f gives "0000001f"; the ninth char holds the terminator. Checksums
// are compared as text, so padding and lower case matter.
std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

std::optional<Value> toValue(const Json& json) {
    if (json.is_boolean()) return Value(json.get<bool>());
    // The parser stores non-negative integers as unsigned and negative ones as signed, hence two
    // range checks. 2147483648 exceeds INT_MAX and is refused rather than wrapped; fractions are
    // refused as well.
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return Value(static_cast<int>(number));
    } else if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return Value(static_cast<int>(number));
    }
    return std::nullopt;
}

DecodedSave fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

// A save nests two levels (the file, its values). Anything much deeper is not
// a save, and is refused before the parser builds it or a writer walks it.
constexpr int kMaxNesting = 8;

// Brackets inside strings do not count, and an escaped quote does not end a string. With a limit
// of 8 the ninth open bracket stops the scan. Unbalanced text is left for the parser to reject.
bool nestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    // Built once, on the first call: each entry is the CRC-32 remainder of one byte value, so the
    // loop below takes a byte per step instead of a bit. Empty input gives 0, as the two
    // inversions cancel out.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string encodeSave(const Values& values) {
    Json body = Json::object();
    for (const auto& [key, value] : values) {
        if (value.isBool()) body[key] = value.asBool();
        else body[key] = value.asInt();
    }
    Json file = {
        {"format", kFormatName}, {"version", kSaveVersion}, {"checksum", hex(crc32(compact(body)))}, {"values", body}};
    return file.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

DecodedSave decodeSave(std::string_view text) {
    if (text.empty()) return fail("empty file");
    if (nestedDeeperThan(text, kMaxNesting)) return fail("nested too deeply");
    Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (file.is_discarded()) return fail("truncated or malformed");
    if (!file.is_object() || file.value("format", Json()) != kFormatName) return fail("not a save file");
    const Json& version = file.value("version", Json());
    // The type is tested as well because the library compares numbers across types, so a
    // fractional form such as 1.0 would equal the integer 1.
    if (!version.is_number_integer() || version != kSaveVersion)
        return fail("unknown version " + version.dump().substr(0, 20));
    auto checksum = file.find("checksum");
    auto body = file.find("values");
    if (checksum == file.end() || !checksum->is_string() || body == file.end() || !body->is_object()) {
        return fail("not a save file");
    }
    if (checksum->get<std::string>() != hex(crc32(compact(*body)))) return fail("checksum mismatch");
    Values values;
    for (const auto& [key, json] : body->items()) {
        std::optional<Value> value = toValue(json);
        if (!value) return fail("bad value for key \"" + key + "\"");
        values.emplace(key, *value);
    }
    return {std::move(values), {}};
}

}  // namespace store
