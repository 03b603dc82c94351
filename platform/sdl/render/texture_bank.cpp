// Turning engine textures into SDL textures, and keeping them fresh.
#include "platform/sdl/render/texture_bank.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <vector>

namespace sdl {
namespace {
// About three seconds of frames at 60 Hz.
constexpr std::uint64_t kTextKeptFrames = 180;
// Where pictures are decoded on the drawing thread, coming back to a scene
// would decode its pictures again in one frame (the title's backdrop alone
// takes 27 ms on a slow phone): the pictures of the scenes that left are kept
// up to this much, about a dozen full-window pictures.
constexpr std::size_t kLeftPictureBytesWithoutWorker = std::size_t{32} << 20;

// When the renderer cannot be asked, the list is empty; start() then finds no format in it and
// lets SDL convert each picture whole.
std::vector<Uint32> textureFormats(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    return {info.texture_formats, info.texture_formats + info.num_texture_formats};
}
}  // namespace

bool isPictureToDecode(const engine::Texture* texture) {
    return texture && texture->kind == engine::Texture::Kind::Image && texture->size.width > 0 &&
           texture->size.height > 0;
}

TextureBank::TextureBank(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir,
                         std::unique_ptr<PictureDecoder> decoder)
    : renderer_(renderer),
      fonts_(fonts),
      assetDir_(std::move(assetDir)),
      formats_(textureFormats(renderer)),
      decoder_(std::move(decoder)) {
    // A decoder handed in was begun before the renderer existed, so it learns only now which
    // formats the renderer takes.
    if (decoder_) decoder_->useTextureFormats(formats_);
    else decoder_ = std::make_unique<PictureDecoder>(formats_);
    leftMostBytes_ = decoder_->decodesAhead() ? 0 : kLeftPictureBytesWithoutWorker;
}

std::filesystem::path pictureFileIn(const std::filesystem::path& assetDir, const std::string& file, bool dense) {
    // Looked for each time: in a browser the dense set may arrive while the game runs.
    std::filesystem::path denseFile = assetDir / kDenseSetFolder / file;
    std::error_code error;
    // The error_code overload makes a missing folder or an unreadable path count as "not there"
    // instead of throwing, and the plain file is used.
    return dense && std::filesystem::is_regular_file(denseFile, error) ? denseFile : assetDir / file;
}

std::filesystem::path TextureBank::pictureFile(const engine::Texture& t) const {
    return pictureFileIn(assetDir_, t.file, dense_);
}

void TextureBank::useDenseSet(bool dense) {
    if (dense == dense_) return;
    // Entries do not record which set they came from, so matches() would go on accepting the old
    // ones; hence they are all dropped here.
    dense_ = dense;
    // Pictures already made are of the other set.
    forgetAll();
}

// The textures belong to renderer_, which the bank does not own, so the bank must be destroyed
// before the renderer.
TextureBank::~TextureBank() {
    for (auto& [key, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
}

// Entries are keyed by address, so this comparison is what detects a new engine texture at an old
// address. A picture is known by its file alone; text must also agree in version, font size and
// wording.
bool TextureBank::matches(const Entry& e, const engine::Texture& t) {
    if (e.kind != t.kind || e.file != t.file) return false;
    return t.kind != engine::Texture::Kind::Text ||
           (e.version == t.version && e.fontSize == t.fontSize && e.text == t.text);
}

void TextureBank::start(Entry& e, const engine::Texture& t) {
    if (e.sdl) SDL_DestroyTexture(e.sdl);
    // Must come before the entry is reset: it subtracts e.bytes from the total, and the reset
    // clears both that and leftAt.
    unkeep(e);
    e = Entry{};
    e.kind = t.kind;
    e.file = t.file;
    e.text = t.text;
    e.fontSize = t.fontSize;
    e.version = t.version;
    // Set before anything is made, so every early return below leaves a finished entry without a
    // texture. A picture that cannot be made is thus tried once, not on every frame, until its
    // engine texture changes.
    e.complete = true;
    SurfacePtr surface;
    if (t.kind == engine::Texture::Kind::Image) {
        if (t.size.width <= 0 || t.size.height <= 0) return;
        DecodedPicture picture = decoder_->take(pictureFile(t), t.file);
        surface = std::move(picture.surface);
        if (surface) e.layout = std::move(picture.layout);
    } else if (t.kind == engine::Texture::Kind::Text && !t.text.empty()) {
        // On a dense screen text is rasterised at twice its size, as pictures
        // come from the dense set, and drawn at the size it was measured at.
        if (TTF_Font* font = fonts_.font(t.file, t.fontSize * (dense_ ? 2 : 1)))
            surface.reset(TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255}));
    }
    if (!surface) return;
    // Pixels already in a format the renderer takes go up band by band;
    // anything else (a palette, a colour key) SDL converts in one go.
    const SDL_PixelFormat* format = surface->format;
    // Only pixels that can be copied as they stand qualify: no palette, no colour key, and a
    // format the renderer listed.
    const bool bands = t.kind == engine::Texture::Kind::Image && !format->palette &&
                       SDL_HasColorKey(surface.get()) == SDL_FALSE &&
                       std::find(formats_.begin(), formats_.end(), format->format) != formats_.end();
    // Counted at 4 bytes a pixel whatever the format: a 1000 by 500 picture counts as 2,000,000
    // bytes.
    if (t.kind == engine::Texture::Kind::Image)
        e.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    if (bands) {
        e.sdl = SDL_CreateTexture(renderer_, format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        // SDL_CreateTextureFromSurface sets blending by itself; a texture made by hand needs it
        // set here, or its transparent pixels would be drawn opaque.
        if (e.sdl && SDL_ISPIXELFORMAT_ALPHA(format->format)) SDL_SetTextureBlendMode(e.sdl, SDL_BLENDMODE_BLEND);
        if (e.sdl) {
            // The surface now lives in the entry until its last row is uploaded. If the texture
            // could not be created, the entry stays complete and empty instead.
            e.pending = std::move(surface);
            e.complete = false;
        }
    } else {
        e.sdl = SDL_CreateTextureFromSurface(renderer_, surface.get());
    }
    if (!e.sdl) std::fprintf(stderr, "warning: texture for '%s' cannot be made: %s\n", t.file.c_str(), SDL_GetError());
}

void TextureBank::upload(Entry& e, int mostPixels) {
    SDL_Surface* s = e.pending.get();
    if (!s) return;
    // Whole rows only, and at least one, so a budget smaller than a row still makes progress. With
    // 1000 pixels allowed and a picture 400 wide, 1000 / 400 gives 2 rows; the last band is cut to
    // the rows left.
    const int rows = std::min(s->h - e.uploadedRows, std::max(1, mostPixels / std::max(1, s->w)));
    const SDL_Rect band{0, e.uploadedRows, s->w, rows};
    SDL_UpdateTexture(e.sdl, &band,
                      static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(band.y) * s->pitch, s->pitch);
    e.uploadedRows += rows;
    if (e.uploadedRows < s->h) return;
    // The decoded pixels are freed as soon as the texture holds them all.
    e.pending.reset();
    e.complete = true;
}

// Text is not tied to scenes; endFrame() releases it by age. A scene is listed once for each
// picture, and a picture that gains a scene stops counting as left, so an entry with leftAt set
// has no scenes.
void TextureBank::keepFor(Entry& e) {
    if (scene_ && e.kind == engine::Texture::Kind::Image &&
        std::find(e.scenes.begin(), e.scenes.end(), scene_) == e.scenes.end()) {
        unkeep(e);
        e.scenes.push_back(scene_);
    }
}

// Keeps leftBytes_ equal to the sum of bytes over entries whose leftAt is set. Doing nothing when
// leftAt is 0 prevents a second subtraction, which would wrap the unsigned total.
void TextureBank::unkeep(Entry& e) {
    if (!e.leftAt) return;
    leftBytes_ -= e.bytes;
    e.leftAt = 0;
}

void TextureBank::keepLeftPictures(std::size_t mostBytes) {
    // A lower limit applies at once to pictures already kept; ones that leave later may exceed it
    // until the next keepPicturesOf().
    leftMostBytes_ = mostBytes;
    releaseLongestGone();
}

bool TextureBank::releaseLongestGone() {
    bool released = false;
    // If pictures of 20, 10 and 8 MB left in that order and the limit is 32 MB, the 38 MB held
    // lose the first one and the loop stops at 18 MB.
    while (leftBytes_ > leftMostBytes_) {
        auto longest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.leftAt && (longest == entries_.end() || it->second.leftAt < longest->second.leftAt))
                longest = it;
        if (longest == entries_.end()) break;
        // Lowers leftBytes_, which the loop condition reads, so it has to happen before the entry
        // is erased.
        unkeep(longest->second);
        if (longest->second.sdl) SDL_DestroyTexture(longest->second.sdl);
        entries_.erase(longest);
        released = true;
    }
    return released;
}

SDL_Texture* TextureBank::get(const engine::Texture* texture) {
    if (!texture || texture->kind == engine::Texture::Kind::Solid) return nullptr;
    // A texture not seen before gets an empty entry here, which is not complete and so goes
    // through start().
    Entry& e = entries_[texture];
    if (!e.complete || !matches(e, *texture)) {
        // A picture partly uploaded by loadAhead() is not begun again; the unlimited upload below
        // just adds its remaining rows.
        if (!e.pending || !matches(e, *texture)) start(e, *texture);
        upload(e, std::numeric_limits<int>::max());
    }
    // frame_ counts frames already ended, so the one being drawn is frame_ + 1.
    e.lastUsedFrame = frame_ + 1;
    keepFor(e);
    return e.sdl;
}

bool TextureBank::loadAhead(const engine::Texture* texture, int mostPixels) {
    if (ready(texture)) {
        // Loading ahead counts as use by the current scene even when nothing is left to load, so
        // the picture does not go when an earlier scene leaves.
        if (auto it = entries_.find(texture); it != entries_.end()) keepFor(it->second);
        return true;
    }
    // Returns before an entry is made, so start() is not reached while it would have to wait for
    // the decoder. Text passes this check and is made whole in one call.
    if (!decoded(texture)) return false;
    Entry& e = entries_[texture];
    if (!e.pending || !matches(e, *texture)) start(e, *texture);
    upload(e, mostPixels);
    keepFor(e);
    return e.complete;
}

void TextureBank::prefetch(const engine::Texture* texture) {
    // A picture already held or partly uploaded needs no decoding and is only tied to the current
    // scene. The null check guards matches(), which dereferences the texture.
    if (needsPicture(texture)) decoder_->request(pictureFile(*texture), texture->file);
    else if (auto it = entries_.find(texture); texture && it != entries_.end() && matches(it->second, *texture))
        keepFor(it->second);
}

bool TextureBank::keepPicturesOf(const std::vector<engine::Scene*>& onStage) {
    // Over the bytes kept, the longest gone go; only now, once the last frame
    // has drawn (and so taken back) the kept pictures its scenes show.
    bool released = releaseLongestGone();
    // Scene pointers are only compared here, never followed, so a destroyed scene does no harm.
    // Forgetting it stops later pictures from being tied to a scene that is gone.
    if (std::find(onStage.begin(), onStage.end(), scene_) == onStage.end()) scene_ = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.scenes.empty()) {  // drawn outside any scene, or already kept after its scenes left
            ++it;
            continue;
        }
        std::erase_if(e.scenes, [&onStage](const engine::Scene* s) {
            return std::find(onStage.begin(), onStage.end(), s) == onStage.end();
        });
        if (!e.scenes.empty()) {
            ++it;
            continue;
        }
        // Only a finished texture is worth keeping; one still uploading, or one that could not be
        // made, is dropped. The count is raised before it is stored, so the first to leave gets 1
        // and 0 can mean "not kept".
        if (leftMostBytes_ > 0 && e.complete && e.sdl) {
            e.leftAt = ++leaves_;
            leftBytes_ += e.bytes;
            ++it;
            continue;
        }
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        it = entries_.erase(it);
        released = true;
    }
    return released;
}

std::vector<std::string> TextureBank::pictureFiles() const {
    std::vector<std::string> files;
    // Pictures still being uploaded are listed too, as their texture already exists.
    for (const auto& [key, e] : entries_)
        if (e.kind == engine::Texture::Kind::Image && e.sdl) files.push_back(e.file);
    return files;
}

bool TextureBank::decoded(const engine::Texture* texture) const {
    return !needsPicture(texture) || decoder_->finished(pictureFile(*texture));
}

bool TextureBank::needsPicture(const engine::Texture* texture) const {
    if (!isPictureToDecode(texture)) return false;
    auto it = entries_.find(texture);
    // True with no entry, with an entry made from something else, or with one that was never
    // started. A picture that failed is complete, so it is not requested again.
    return it == entries_.end() || !matches(it->second, *texture) || (!it->second.complete && !it->second.pending);
}

bool TextureBank::ready(const engine::Texture* texture) const {
    if (!texture || texture->kind == engine::Texture::Kind::Solid) return true;
    auto it = entries_.find(texture);
    // Complete also covers a picture that could not be made: it is ready, and get() returns null
    // for it.
    return it != entries_.end() && it->second.complete && matches(it->second, *texture);
}

long long TextureBank::pixelsToLoad(const engine::Texture* texture) const {
    if (ready(texture) || !isPictureToDecode(texture)) return 0;
    auto it = entries_.find(texture);
    if (it != entries_.end() && it->second.pending && matches(it->second, *texture)) {
        const SDL_Surface* s = it->second.pending.get();
        // For a picture 800 wide and 600 high with 200 rows uploaded this gives 800 * 400 =
        // 320,000.
        return static_cast<long long>(s->w) * (s->h - it->second.uploadedRows);
    }
    return static_cast<long long>(texture->size.width) * static_cast<long long>(texture->size.height);
}

const engine::PictureLayout* TextureBank::layout(const engine::Texture* texture) const {
    auto it = entries_.find(texture);
    // No layout is handed out before the last row is uploaded, so nobody lays out a picture that
    // is still partly empty.
    const bool drawable = it != entries_.end() && it->second.layout && it->second.sdl && it->second.complete;
    return drawable ? &*it->second.layout : nullptr;
}

void TextureBank::forgetAll() {
    for (auto& [key, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
    entries_.clear();
    // The kept pictures went with the entries, so their total must return to 0; otherwise
    // releaseLongestGone() would count bytes nobody holds.
    leftBytes_ = 0;
}

void TextureBank::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        const Entry& e = item.second;
        // Text last drawn in frame 10 is released when frame 190 ends, since 10 + 180 is then no
        // longer above frame_. Pictures are left to keepPicturesOf().
        if (e.kind != engine::Texture::Kind::Text || e.lastUsedFrame + kTextKeptFrames > frame_) return false;
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        return true;
    });
}

}  // namespace sdl
