// First-time work done ahead, in frames with little else to do: each font of
// the asset folder opened once, each particle definition read and each
// picture registered (its size read from its file), in that order. Done in the frame that builds
// a scene, it would make that frame long: the boat scene's first build reads
// some fifty pictures' files, and in a browser the fonts' code is compiled on
// its first use (16 ms with the CPU slowed 4 times). Files that arrive later
// (a browser fetches them while the title plays) are found by a fresh look at
// the folder once the ones found are done.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>

#include "engine/runtime.h"
#include "platform/sdl/render/font_cache.h"

namespace sdl {

class IdleWarmUp {
public:
    IdleWarmUp(std::filesystem::path assetDir, FontCache& fonts, engine::Runtime& runtime)
        : assetDir_(std::move(assetDir)), fonts_(fonts), runtime_(runtime) {}

    // One idle frame: does files' work, at least one file's if any is left,
    // for about 2 ms; whether it did any.
    bool step();

private:
    // Queues the folder's pictures, fonts and definitions not queued before.
    void look();
    void warm(const std::filesystem::path& file);

    std::filesystem::path assetDir_;
    FontCache& fonts_;
    engine::Runtime& runtime_;
    std::deque<std::filesystem::path> queue_;
    std::set<std::filesystem::path> seen_;
    std::uint64_t framesSinceLook_ = 0;
};

}  // namespace sdl
