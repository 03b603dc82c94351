// The save file's encoding, versioned and checksummed:
//   {"format": "whisker-bay-save", "version": 1, "checksum": "<crc32>", "values": {...}}
// The checksum is the CRC-32 (8 hex digits) of the compact text of "values";
// each value is a JSON integer within int range or a boolean.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/values.h"

namespace store {

inline constexpr int kSaveVersion = 1;

std::string encodeSave(const Values& values);

struct DecodedSave {
    std::optional<Values> values;  // empty when the text is not a good save
    std::string problem;           // why not, in a few words ("checksum mismatch")
};
DecodedSave decodeSave(std::string_view text);

std::uint32_t crc32(std::string_view bytes);

}  // namespace store
