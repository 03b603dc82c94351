// Picture decoding, on the caller's thread or the decoder's worker.
#include "platform/sdl/render/picture_decoder.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>

#include <SDL_image.h>

namespace sdl {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The worker decodes no further ahead while finished pictures not yet taken
// hold this much: enough for many small pictures, while a full-window one
// (2.8 MB) waits alone, so memory holds few decoded pictures at once.
constexpr std::size_t kMostBytesAhead = std::size_t{1} << 20;

std::atomic<std::uint64_t> decodedCount{0};

std::size_t bytesOf(const DecodedPicture& p) {
    return p.surface ? static_cast<std::size_t>(p.surface->pitch) * static_cast<std::size_t>(p.surface->h) : 0;
}

// The layout of a picture stored whole.
engine::PictureLayout wholePicture(const SDL_Surface* surface) {
    engine::PictureLayout l;
    l.fullWidth = l.width = surface->w;
    l.fullHeight = l.height = surface->h;
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette &&
                        SDL_HasColorKey(const_cast<SDL_Surface*>(surface)) == SDL_FALSE;
    l.parts.push_back({0, 0, surface->w, surface->h, opaque});
    const auto w = static_cast<std::int16_t>(surface->w), h = static_cast<std::int16_t>(surface->h);
    l.outline = {{{0, 0}, {w, 0}, {w, 0}, {w, h}, {w, h}, {0, h}, {0, h}, {0, 0}}};
    return l;
}

// The texture format SDL_CreateTextureFromSurface picks for a surface without
// palette or colour key: its own when the renderer takes it, else the first
// the renderer lists with alpha as the surface has it, else its first. With
// no renderer's formats known yet, 3-byte pixels are widened to the 4-byte
// format without alpha that SDL's OpenGL renderers take (any other renderer
// has SDL convert them again).
Uint32 textureFormatFor(const SDL_Surface* surface, const std::vector<Uint32>& formats) {
    const Uint32 own = surface->format->format;
    if (formats.empty())
        return surface->format->BytesPerPixel == 3 && surface->format->Amask == 0 ? Uint32{SDL_PIXELFORMAT_RGB888}
                                                                                  : own;
    if (std::find(formats.begin(), formats.end(), own) != formats.end()) return own;
    const bool alpha = surface->format->Amask != 0;
    for (Uint32 f : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha) return f;
    return formats.front();
}

}  // namespace

DecodedPicture decodePicture(const std::filesystem::path& file, const std::string& name,
                             const std::vector<Uint32>& textureFormats) {
    DecodedPicture p;
    ++decodedCount;
    p.surface.reset(IMG_Load(file.string().c_str()));
    if (!p.surface) {
        std::fprintf(stderr, "warning: image '%s' cannot be decoded: %s\n", name.c_str(), IMG_GetError());
        return p;
    }
    SDL_Surface* s = p.surface.get();
    p.layout = engine::readPictureLayout(file);
    if (p.layout && (p.layout->width != s->w || p.layout->height != s->h)) {
        std::fprintf(stderr, "warning: image '%s' does not match its layout; drawn whole\n", name.c_str());
        p.layout.reset();
    }
    if (!p.layout) p.layout = wholePicture(s);
    // Converting here rather than in SDL_CreateTextureFromSurface keeps the
    // conversion off the drawing thread; the pixels come out the same.
    if (s->format->palette || SDL_HasColorKey(s) == SDL_TRUE) return p;
    const Uint32 target = textureFormatFor(s, textureFormats);
    if (target != s->format->format)
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, target, 0)) p.surface.reset(converted);
    return p;
}

std::uint64_t picturesDecoded() { return decodedCount; }

PictureDecoder::PictureDecoder(std::vector<Uint32> textureFormats) : formats_(std::move(textureFormats)) {
    if (kThreads) worker_ = std::thread([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void PictureDecoder::useTextureFormats(std::vector<Uint32> textureFormats) {
    std::lock_guard lock(mutex_);
    formats_ = std::move(textureFormats);
}

void PictureDecoder::request(const std::filesystem::path& file, const std::string& name) {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        if (!jobs_.try_emplace(file.string(), Job{name, State::Queued, {}}).second) return;
        queue_.push_back(file.string());
    }
    wake_.notify_one();
}

bool PictureDecoder::finished(const std::filesystem::path& file) const {
    if (!worker_.joinable()) return true;
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(file.string());
    return it != jobs_.end() && it->second.state == State::Done;
}

DecodedPicture PictureDecoder::take(const std::filesystem::path& file, const std::string& name) {
    std::vector<Uint32> formats;
    {
        std::unique_lock lock(mutex_);
        auto it = jobs_.find(file.string());
        if (it != jobs_.end() && it->second.state != State::Queued) {
            Job& job = it->second;
            done_.wait(lock, [&job] { return job.state == State::Done; });
            DecodedPicture result = std::move(job.result);
            jobs_.erase(it);
            waitingBytes_ -= bytesOf(result);
            lock.unlock();
            wake_.notify_one();
            return result;
        }
        if (it != jobs_.end()) {
            std::erase(queue_, file.string());
            jobs_.erase(it);
        }
        formats = formats_;
    }
    return decodePicture(file, name, formats);
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && waitingBytes_ < kMostBytesAhead); });
        if (stopping_) return;
        const std::string file = std::move(queue_.front());
        queue_.pop_front();
        Job& job = jobs_.at(file);
        job.state = State::Decoding;
        const std::string name = job.name;
        const std::vector<Uint32> formats = formats_;
        lock.unlock();
        DecodedPicture result = decodePicture(file, name, formats);
        lock.lock();
        // Only this thread ends a job being decoded, and entries stay in place
        // when the map grows, so `job` is still it.
        waitingBytes_ += bytesOf(result);
        job.result = std::move(result);
        job.state = State::Done;
        done_.notify_all();
    }
}

}  // namespace sdl
