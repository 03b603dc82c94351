// Decoding pictures from files into surfaces ready to become textures, with
// their layout. A PictureDecoder does it on a worker thread when asked ahead
// (the next scene's pictures, under the transition), so the frames drawn
// meanwhile only hand finished pixels to the renderer; a picture needed at
// once is decoded where it is asked for, or waited for if the worker has it.
// The worker stays little ahead of the pictures taken, so few decoded
// pictures are held at once. The browser build has no threads: there every
// picture is decoded when taken.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/picture_layout.h"

namespace sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
    SurfacePtr surface;  // null when the file cannot be decoded (already warned about)
    std::optional<engine::PictureLayout> layout;
};

// Decodes `file` (named `name` in warnings). The pixels come in the first of
// `textureFormats` that SDL_CreateTextureFromSurface would pick for them, so
// making the texture is a plain copy. The layout is the one the file records,
// or the whole picture as one part, opaque when it has no alpha channel.
DecodedPicture decodePicture(const std::filesystem::path& file, const std::string& name,
                             const std::vector<Uint32>& textureFormats);
// How many pictures decodePicture has decoded so far in this process.
std::uint64_t picturesDecoded();

class PictureDecoder {
public:
    // Empty `textureFormats`: pictures come in their files' own formats until
    // useTextureFormats() names the renderer's (a decoder may start before
    // there is a renderer, on the first scene's pictures).
    explicit PictureDecoder(std::vector<Uint32> textureFormats);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Whether pictures asked for ahead are decoded on a worker thread (else
    // each is decoded when taken).
    bool decodesAhead() const { return worker_.joinable(); }
    // Pictures decoded from now on come in these formats, as for decodePicture.
    void useTextureFormats(std::vector<Uint32> textureFormats);
    // Starts decoding `file` on the worker unless it is already asked for.
    void request(const std::filesystem::path& file, const std::string& name);
    // Whether take() would return at once: the worker has finished `file`.
    bool finished(const std::filesystem::path& file) const;
    // The decoded picture: the worker's, waited for if it is at it, else
    // decoded here and now.
    DecodedPicture take(const std::filesystem::path& file, const std::string& name);

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        std::string name;
        State state = State::Queued;
        DecodedPicture result;
    };
    void work();

    std::vector<Uint32> formats_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Job> jobs_;
    std::size_t waitingBytes_ = 0;  // held by finished pictures not yet taken
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdl
