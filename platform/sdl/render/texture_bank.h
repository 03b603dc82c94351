// The SDL textures behind the engine's textures, keyed by engine::Texture*.
// Images load from the asset folder with SDL_image; text is rasterised in white
// with SDL_ttf (the vertex colour tints it) and rebuilt when its version changes.
// An entry remembers what it was made from, so a new engine texture that reuses
// the address of a destroyed one never shows the old picture; text textures
// not drawn for a while are released, and a picture's texture once every scene
// that drew it has left the stage (drawn again, it is made again), unless the
// bank keeps the pictures of scenes that left (see keepLeftPictures). Pictures
// are decoded by a PictureDecoder, ahead of use when prefetched. A picture keeps its layout: how its
// stored (trimmed) pixels sit in the full picture and which parts to draw.
// For a dense screen it draws the dense set: each picture drawn at twice its
// size (the asset folder's 2x/, same names), where the set has it, and text
// rasterised at twice its font size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/picture_layout.h"
#include "engine/texture.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/picture_decoder.h"

namespace engine {
class Scene;
}

namespace sdl {

// The asset folder's folder of the dense set.
inline constexpr char kDenseSetFolder[] = "2x";

// The file picture `file` is read from: in the dense set when `dense` and the
// set has it, else the plain one.
std::filesystem::path pictureFileIn(const std::filesystem::path& assetDir, const std::string& file, bool dense);

// Whether `texture` is a picture file with pixels to decode.
bool isPictureToDecode(const engine::Texture* texture);

class TextureBank {
public:
    // `decoder`: one already at work on pictures (the first scene's, begun
    // before the renderer was made); without it the bank makes its own.
    TextureBank(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir,
                std::unique_ptr<PictureDecoder> decoder = nullptr);
    ~TextureBank();
    TextureBank(const TextureBank&) = delete;
    TextureBank& operator=(const TextureBank&) = delete;

    // The texture to draw with; null for solid colour and for pictures that
    // cannot be made (a missing image was already warned about by the engine).
    SDL_Texture* get(const engine::Texture* texture);
    // Whether get() has the texture at hand, without making it.
    bool ready(const engine::Texture* texture) const;
    // Starts decoding a picture get() will soon need, off the drawing thread.
    void prefetch(const engine::Texture* texture);
    // Whether get() can make the texture without decoding or waiting: it is
    // ready, or no picture, or its prefetched pixels are decoded.
    bool decoded(const engine::Texture* texture) const;
    // Makes the texture ahead of use once its pixels are decoded, handing at
    // most about `mostPixels` of them to the renderer in this call; whether
    // the texture is ready. get() finishes what this began.
    bool loadAhead(const engine::Texture* texture, int mostPixels);
    // About how many pixels are still to hand to the renderer before get()
    // has the texture at hand: none when ready, the rows not yet uploaded, or
    // for a picture not decoded yet its full size (at least its stored pixels).
    long long pixelsToLoad(const engine::Texture* texture) const;
    // The layout of a loaded picture: the one its file records, or for a file
    // without one the whole picture as one part, opaque when it has no alpha
    // channel. Null for text, solid colour and pictures not loaded.
    const engine::PictureLayout* layout(const engine::Texture* texture) const;
    // The scene drawn from now on (null: none), which keeps the pictures it
    // draws, loads ahead or prefetches until it leaves.
    void drawingFor(const engine::Scene* scene) { scene_ = scene; }
    // Releases the textures of pictures that only scenes not in `onStage`
    // drew, but those kept for a scene that comes back; whether it released any.
    bool keepPicturesOf(const std::vector<engine::Scene*>& onStage);
    // Keeps the textures of pictures whose scenes have all left, up to about
    // `mostBytes` of them, the longest gone released first (by the next
    // keepPicturesOf, so that a scene that has just come back takes its own
    // back first): a scene that comes back finds them at hand. Where pictures
    // are decoded on the drawing thread (no worker thread, as in a browser)
    // it keeps 32 MB, else none.
    void keepLeftPictures(std::size_t mostBytes);
    std::size_t keptLeftBytes() const { return leftBytes_; }
    // The files of the pictures it holds textures of, in no order.
    std::vector<std::string> pictureFiles() const;
    // Pictures from the dense set and text at twice its size from now on (or
    // the plain set and text at its size again).
    void useDenseSet(bool dense);
    bool usesDenseSet() const { return dense_; }
    // Forgets every texture (the device lost them); they are rebuilt on use.
    void forgetAll();
    // Ends one drawn frame: releases text textures unused for a few seconds.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        engine::Texture::Kind kind{};
        std::string file;
        std::string text;
        int fontSize = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        std::optional<engine::PictureLayout> layout;
        bool complete = false;  // made whole (or found impossible to make)
        SurfacePtr pending;     // a picture's pixels from uploadedRows on, not yet in `sdl`
        int uploadedRows = 0;
        // The scenes that drew a picture (a scene built where a gone one was
        // keeps it until it leaves too, which only keeps it longer).
        std::vector<const engine::Scene*> scenes;
        std::size_t bytes = 0;     // a picture's texture's pixels
        std::uint64_t leftAt = 0;  // kept after its scenes left: when (counting leaves), else 0
    };
    // Counts the scene being drawn among those that keep `e`.
    void keepFor(Entry& e);
    // No longer counts `e` among the pictures kept for a scene that comes back.
    void unkeep(Entry& e);
    // Releases the longest gone of the pictures kept after their scenes left
    // until they hold at most leftMostBytes_; whether it released any.
    bool releaseLongestGone();
    static bool matches(const Entry& e, const engine::Texture& t);
    // The file a picture is read from: in the dense set when that is in use and has it.
    std::filesystem::path pictureFile(const engine::Texture& t) const;
    // An image with a size whose pixels are neither in its texture nor on their way there.
    bool needsPicture(const engine::Texture* texture) const;
    // Makes `e` anew from `t`: a picture's texture is left to fill by upload().
    void start(Entry& e, const engine::Texture& t);
    // Hands the next rows of a picture's pixels to its texture, about `mostPixels`.
    void upload(Entry& e, int mostPixels);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::filesystem::path assetDir_;
    bool dense_ = false;
    std::vector<Uint32> formats_;  // the renderer's texture formats
    std::unique_ptr<PictureDecoder> decoder_;
    std::unordered_map<const engine::Texture*, Entry> entries_;
    std::uint64_t frame_ = 0;
    const engine::Scene* scene_ = nullptr;
    std::size_t leftMostBytes_ = 0;
    std::size_t leftBytes_ = 0;  // held by pictures kept after their scenes left
    std::uint64_t leaves_ = 0;   // pictures counted as left so far
};

}  // namespace sdl
