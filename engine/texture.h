// Textures as the engine core knows them: a name, a size and, for text, what to
// rasterise. The core never touches pixels; a platform backend turns each
// Texture into something it can draw the first time it meets it (and again when
// `version` changes).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

struct Texture {
    enum class Kind { Image, Text, Solid };
    Kind kind = Kind::Image;
    std::string file;           // image or font file name (within the asset folder)
    Size size;                  // pixels == design units
    int fontSize = 0;           // text only
    std::string text;           // text only, rendered white and tinted when drawn
    std::uint64_t version = 0;  // bumped whenever the content changes
};

// What the core reads of a picture file, in one pass over it: its size as
// placed (a PNG's layout chunk's full size, else its header's; a JPEG's frame
// size), and whether it is whole (see imageIsWhole).
struct ImageFacts {
    std::optional<Size> size;  // none: not a PNG or JPEG, or unreadable
    bool whole = false;
};
ImageFacts readImageFacts(const std::filesystem::path& file);
// Reads width and height from a PNG or JPEG file header.
std::optional<Size> readImageSize(const std::filesystem::path& file);
// Whether a PNG holds every chunk up to its end chunk, or a JPEG ends with its
// end marker: a picture cut short (a broken download, a full disk) does not.
// Other files are not judged (true).
bool imageIsWhole(const std::filesystem::path& file);

// Loads each image once; later requests for the same name reuse it.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path assetDir);
    // A missing or unreadable image yields a 0 x 0 texture and one warning.
    const Texture* image(const std::string& name);
    const Texture* solid();
    std::size_t size() const { return images_.size(); }
    const std::filesystem::path& assetDir() const { return assetDir_; }

private:
    std::filesystem::path assetDir_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> images_;
    Texture solid_;
};

}  // namespace engine
