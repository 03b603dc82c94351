// Stage drawing: draw lists scaled to the output, and the transitions.
#include "platform/sdl/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "platform/sdl/render/margin_fill.h"

namespace sdl {

static_assert(sizeof(SDL_Vertex) == sizeof(engine::Vertex) &&
                  offsetof(SDL_Vertex, color) == offsetof(engine::Vertex, r) &&
                  offsetof(SDL_Vertex, tex_coord) == offsetof(engine::Vertex, u),
              "the draw list's vertex layout must match SDL_Vertex");

namespace {
// Output pixels per design unit from which pictures come from the dense set
// (the browser's page.js fetches it from the same density): below the
// geometric middle of the two sets' sizes (1.41), since a dense picture drawn
// at two thirds of its size or more keeps its detail under linear filtering,
// whereas a plain one drawn larger blurs, and a browser's capped canvas on a
// phone comes to about 1.34.
constexpr float kDenseSetFrom = 1.3f;
}  // namespace

void requestPictures(const engine::Scene& scene, PictureDecoder& decoder, const std::filesystem::path& assetDir,
                     engine::Size outputPixels) {
    const bool dense = engine::ScreenFit(engine::designSize(), outputPixels).density() >= kDenseSetFrom;
    engine::DrawList list(engine::designSize().height);
    scene.draw(list, engine::Affine{}, 1.0f);
    for (const engine::DrawBatch& b : list.batches())
        if (isPictureToDecode(b.texture))
            decoder.request(pictureFileIn(assetDir, b.texture->file, dense), b.texture->file);
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir,
                             std::unique_ptr<PictureDecoder> decoder)
    : renderer_(renderer),
      textures_(renderer, fonts, std::move(assetDir), std::move(decoder)),
      list_(engine::designSize().height),
      incomingList_(engine::designSize().height) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Textures are made with the filtering the hint asks for; SDL reads it the same way.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    const std::string q = quality ? quality : "";
    filter_ = q == "1" || q == "linear" ? SDL_ScaleModeLinear
              : q == "2" || q == "best" ? SDL_ScaleModeBest
                                        : SDL_ScaleModeNearest;
    measureOutput();  // so fit() holds before the first frame
}

SceneRenderer::~SceneRenderer() { targetsLost(); }

void SceneRenderer::targetsLost() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetHolds_ = kNoTransition;
}

void SceneRenderer::deviceLost() {
    targetsLost();
    warmUp_.forget();
    textures_.forgetAll();
}

void SceneRenderer::measureOutput() {
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0 || outputW_ <= 0 || outputH_ <= 0)
        outputW_ = outputH_ = 1;
    fit_ = engine::ScreenFit(engine::designSize(), {static_cast<float>(outputW_), static_cast<float>(outputH_)},
                             keepClear_);
    const engine::Size design = fit_.design();
    const engine::Vec2 topLeft = fit_.toOutput({0, 0});
    const engine::Vec2 bottomRight = fit_.toOutput({design.width, design.height});
    const auto x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    designRect_ = {x0, y0, static_cast<int>(std::lround(bottomRight.x)) - x0,
                   static_cast<int>(std::lround(bottomRight.y)) - y0};
    textures_.useDenseSet(fit_.density() >= kDenseSetFrom);
}

void SceneRenderer::scaleVertices(const engine::Vertex* vertices, int vertexCount) {
    scaled_.resize(static_cast<std::size_t>(vertexCount));
    const unsigned level = brightness_;
    auto shade = [level](Uint8 c) { return level == 255 ? c : static_cast<Uint8>((c * level + 127) / 255); };
    for (int i = 0; i < vertexCount; ++i) {
        const engine::Vertex& v = vertices[i];
        const engine::Vec2 at = fit_.toOutput({v.x, v.y});
        scaled_[i] = SDL_Vertex{{at.x, at.y}, {shade(v.r), shade(v.g), shade(v.b), v.a}, {v.u, v.v}};
    }
}

SDL_BlendMode SceneRenderer::blendMode(engine::Blend blend) {
    return blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void SceneRenderer::submit(const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount,
                           SDL_Texture* texture, SDL_BlendMode mode) {
    if (indexCount <= 0) return;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (software_) splitForSoftware(vertices, texture, indices, indexCount);
    else
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices, indexCount);
}

void SceneRenderer::splitForSoftware(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture, const int* indices,
                                     int indexCount) {
    // Twice the pixel area times the texture's larger side must stay well
    // below 2^29; plain colour counts as a side of 256.
    int tw = 256, th = 256;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const double limit = static_cast<double>(1 << 27) / std::max({tw, th, 1});
    auto mid = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
        return SDL_Vertex{{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
                          {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b),
                           half(a.color.a, b.color.a)},
                          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
    };
    auto length2 = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
        return dx * dx + dy * dy;
    };
    pieces_.clear();
    auto split = [&](auto& self, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) -> void {
        double area2 = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                (c.position.x - a.position.x) * (b.position.y - a.position.y));
        if (area2 < limit) {
            pieces_.insert(pieces_.end(), {a, b, c});
            return;
        }
        // Halve the longest edge.
        float ab = length2(a, b), bc = length2(b, c), ca = length2(c, a);
        if (ab >= bc && ab >= ca) {
            SDL_Vertex m = mid(a, b);
            self(self, a, m, c);
            self(self, m, b, c);
        } else if (bc >= ca) {
            SDL_Vertex m = mid(b, c);
            self(self, a, b, m);
            self(self, a, m, c);
        } else {
            SDL_Vertex m = mid(c, a);
            self(self, a, b, m);
            self(self, m, b, c);
        }
    };
    for (int i = 0; i + 2 < indexCount; i += 3)
        split(split, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    SDL_RenderGeometry(renderer_, texture, pieces_.data(), static_cast<int>(pieces_.size()), nullptr, 0);
}

namespace {

// Loading the next scene's textures under a transition stops for the frame
// once this much time has gone on it; it goes in steps of about this many
// pixels (a quarter of a full-window picture's upload on llvmpipe, under 1 ms).
constexpr Uint64 kPreloadMsPerFrame = 2;
constexpr int kPreloadBandPixels = 1 << 17;
// Where the incoming scene shows only halfway through its transition, its
// pictures are loaded spread over the frames before, to be done this many
// frames early (slack for pictures the worker is still decoding).
constexpr int kPreloadSpareFrames = 6;

// The frames of the transition under way before its incoming scene is drawn:
// the fades show it from halfway; the page turn and a plain change at once.
int framesBeforeIncomingShows(const engine::Stage& stage) {
    const engine::Transition* how = stage.transition();
    if (!how || (how->kind != engine::Transition::Kind::Fade && how->kind != engine::Transition::Kind::TiledFade))
        return 0;
    const double frames = (0.5 - stage.transitionProgress()) * how->seconds / engine::kFrameSeconds;
    return frames > 0 ? static_cast<int>(frames) : 0;
}

// Pictures drawn at most this many times in one batch are drawn part by part;
// more, as outlines or boxes.
constexpr int kMostSeparateCopies = 8;
// An outline is drawn instead of the box when it covers at most this share of
// it (measured with llvmpipe: a 64 x 64 disc's outline, 0.78 of its box,
// costs more in triangles than it saves in pixels).
constexpr float kOutlineWorth = 0.6f;

// Whether any two of the batch's quads (every six indices are one quad of
// four consecutive vertices) overlap on screen.
bool copiesOverlap(const std::vector<SDL_Vertex>& v, const int* indices, int quads) {
    std::vector<SDL_FRect> boxes;
    for (int q = 0; q < quads; ++q) {
        const SDL_Vertex* c = &v[indices[6 * static_cast<std::ptrdiff_t>(q)]];
        float x0 = c[0].position.x, x1 = x0, y0 = c[0].position.y, y1 = y0;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, c[k].position.x);
            x1 = std::max(x1, c[k].position.x);
            y0 = std::min(y0, c[k].position.y);
            y1 = std::max(y1, c[k].position.y);
        }
        for (const SDL_FRect& b : boxes)
            if (x0 < b.x + b.w && b.x < x1 && y0 < b.y + b.h && b.y < y1) return true;
        boxes.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return false;
}

bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }

// The area inside a picture's outline, in stored pixels.
float outlineArea(const engine::PictureLayout& l) {
    float twice = 0;
    for (std::size_t i = 0; i < l.outline.size(); ++i) {
        const auto& a = l.outline[i];
        const auto& b = l.outline[(i + 1) % l.outline.size()];
        twice += static_cast<float>(a[0] * b[1] - b[0] * a[1]);
    }
    return std::abs(twice) / 2;
}

// The rectangle four points span when they are its corners, upright on the
// output (within a small fraction of a pixel, which the rectangle gives up).
std::optional<SDL_FRect> uprightRect(const std::array<SDL_FPoint, 4>& corners) {
    constexpr float kSlack = 1.0f / 64;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const SDL_FPoint& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Each point on a different corner of the box they span.
    int cornersHit = 0;
    for (const SDL_FPoint& p : corners) {
        const bool left = std::abs(p.x - x0) <= kSlack, right = std::abs(p.x - x1) <= kSlack;
        const bool top = std::abs(p.y - y0) <= kSlack, bottom = std::abs(p.y - y1) <= kSlack;
        if (left == right || top == bottom) return std::nullopt;
        cornersHit |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
    }
    if (cornersHit != 0b1111) return std::nullopt;
    return SDL_FRect{x0 + kSlack, y0 + kSlack, x1 - x0 - 2 * kSlack, y1 - y0 - 2 * kSlack};
}

}  // namespace

bool onePixelPerTexel(const SDL_Vertex* q, int texelsAcross, int texelsDown) {
    if (!near(q[1].position.y, q[0].position.y) || !near(q[3].position.x, q[0].position.x)) return false;
    const float du = (q[1].tex_coord.x - q[0].tex_coord.x) * static_cast<float>(texelsAcross);
    const float dv = (q[3].tex_coord.y - q[0].tex_coord.y) * static_cast<float>(texelsDown);
    const float dx = q[1].position.x - q[0].position.x, dy = q[3].position.y - q[0].position.y;
    if (du == 0 || dv == 0 || !near(std::abs(dx), std::abs(du)) || !near(std::abs(dy), std::abs(dv))) return false;
    // Output x = x0 + s (texel - u0): pixel centres fall on texel centres when
    // x0 - s u0 is a whole number.
    const float x = q[0].position.x - (dx * du > 0 ? 1 : -1) * q[0].tex_coord.x * static_cast<float>(texelsAcross);
    const float y = q[0].position.y - (dy * dv > 0 ? 1 : -1) * q[0].tex_coord.y * static_cast<float>(texelsDown);
    return near(x, std::round(x)) && near(y, std::round(y));
}

void SceneRenderer::useFilter(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current;
    if (!texture || SDL_GetTextureScaleMode(texture, &current) != 0 || current == mode) return;
    // Draws already queued must still sample the way they were queued to.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
}

void SceneRenderer::submitMesh(SDL_Texture* texture, engine::Blend blend) {
    submit(mesh_.opaque.vertices, mesh_.opaque.indices.data(), static_cast<int>(mesh_.opaque.indices.size()), texture,
           SDL_BLENDMODE_NONE);
    submit(mesh_.blended.vertices, mesh_.blended.indices.data(), static_cast<int>(mesh_.blended.indices.size()),
           texture, blendMode(blend));
    mesh_.clear();
}

bool SceneRenderer::drawsByParts(int quads) const { return fillSaving_ && !software_ && quads <= kMostSeparateCopies; }

bool SceneRenderer::opaqueAllowed(const SDL_Vertex* quad, engine::Blend blend) {
    return blend == engine::Blend::Alpha && quad[0].color.a == 255;
}

void SceneRenderer::drawPicture(const int* indices, int indexCount, SDL_Texture* texture, engine::Blend blend,
                                const engine::PictureLayout& layout) {
    const int quads = indexCount / 6;
    if (fillSaving_ && filter_ != SDL_ScaleModeNearest) {
        bool exact = true;
        for (int q = 0; q < quads && exact; ++q)
            exact = onePixelPerTexel(&scaled_[indices[6 * static_cast<std::ptrdiff_t>(q)]], layout.fullWidth,
                                     layout.fullHeight);
        useFilter(texture, exact ? SDL_ScaleModeNearest : filter_);
    }
    mesh_.clear();
    // SDL's software rasteriser rounds texture coordinates per triangle, so
    // there pictures are drawn in one piece, which it maps most closely.
    const bool onePiece = !fillSaving_ || software_;
    if (!drawsByParts(quads)) {
        // Many copies (a sprite field) go in one call, in order, blended: by
        // their outlines where those leave out enough to pay for their six
        // triangles, else by their boxes.
        const bool outline = !onePiece && outlineArea(layout) <= kOutlineWorth * layout.width * layout.height;
        for (int q = 0; q < quads; ++q) {
            const SDL_Vertex* quad = &scaled_[indices[6 * static_cast<std::ptrdiff_t>(q)]];
            outline ? mesh_.addOutline(quad, layout) : mesh_.addBox(quad, layout);
        }
        submitMesh(texture, blend);
        return;
    }
    // A copy's opaque parts go first, without blending; copies that overlap
    // are drawn one after another so the later stays on top.
    const bool overlap = copiesOverlap(scaled_, indices, quads);
    for (int q = 0; q < quads; ++q) {
        const SDL_Vertex* quad = &scaled_[indices[6 * static_cast<std::ptrdiff_t>(q)]];
        mesh_.addParts(quad, layout, opaqueAllowed(quad, blend));
        if (overlap) submitMesh(texture, blend);
    }
    submitMesh(texture, blend);
}

void SceneRenderer::findCovers(const engine::DrawList& list) {
    const auto& idx = list.indices();
    const auto& batches = list.batches();
    const PixelRect design{designRect_.x, designRect_.y, designRect_.x + designRect_.w, designRect_.y + designRect_.h};
    covers_.begin(static_cast<int>(batches.size()), outputW_, outputH_);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const engine::DrawBatch& b = batches[i];
        const int* indices = idx.data() + b.firstIndex;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int k = 0; k < b.indexCount; ++k) {
            const SDL_FPoint p = scaled_[indices[k]].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const int batch = static_cast<int>(i);
        covers_.setBounds(batch, pixelsReached(x0, y0, x1, y1));
        const engine::PictureLayout* layout = textures_.layout(b.texture);
        if (!layout || !drawsByParts(b.indexCount / 6)) continue;
        // The opaque parts that land on the output as upright rectangles; a
        // backdrop's only inside the design area, where it is drawn as it is.
        for (int q = 0; q < b.indexCount / 6; ++q) {
            const int first = indices[6 * static_cast<std::ptrdiff_t>(q)];
            const SDL_Vertex* quad = &scaled_[first];
            if (!opaqueAllowed(quad, b.blend)) continue;
            opaqueCorners_.clear();
            mesh_.opaqueCorners(quad, *layout, opaqueCorners_);
            for (const auto& corners : opaqueCorners_)
                if (std::optional<SDL_FRect> r = uprightRect(corners)) {
                    PixelRect cover = pixelsSurelyInside(r->x, r->y, r->x + r->w, r->y + r->h);
                    if (reach_[static_cast<std::size_t>(first / 4)] != Reach::Screen)
                        cover = {std::max(cover.x0, design.x0), std::max(cover.y0, design.y0),
                                 std::min(cover.x1, design.x1), std::min(cover.y1, design.y1)};
                    if (!cover.empty()) covers_.addCover(batch, cover);
                }
        }
    }
    covers_.solve();
    leftOut_ += covers_.leftOut();
}

void SceneRenderer::drawBatch(const engine::DrawBatch& b, const int* indices) {
    SDL_Texture* texture = textures_.get(b.texture);
    // A picture that could not be made draws nothing rather than a solid block.
    if (!texture && b.texture && b.texture->kind != engine::Texture::Kind::Solid) return;
    if (const engine::PictureLayout* layout = textures_.layout(b.texture))
        drawPicture(indices, b.indexCount, texture, b.blend, *layout);
    else submit(scaled_, indices, b.indexCount, texture, blendMode(b.blend));
}

void SceneRenderer::setClip(const SDL_Rect* clip) {
    // The whole output is no clip at all (a clip costs the software rasteriser).
    if (clip && clip->x <= 0 && clip->y <= 0 && clip->w >= outputW_ && clip->h >= outputH_) clip = nullptr;
    SDL_RenderSetClipRect(renderer_, clip);
}

void SceneRenderer::findReaches(const engine::DrawList& list) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    reach_.assign(list.quadCount(), Reach::Screen);
    for (const engine::DrawBatch& b : list.batches()) {
        textures_.get(b.texture);
        const engine::PictureLayout* layout = textures_.layout(b.texture);
        for (int q = 0; q + 5 < b.indexCount; q += 6) {
            const int first = idx[static_cast<std::size_t>(b.firstIndex) + static_cast<std::size_t>(q)];
            const auto quad = static_cast<std::size_t>(first / 4);
            if (list.keptInsideDesign(quad)) reach_[quad] = Reach::Design;
            else if (layout && isBackdrop(&v[static_cast<std::size_t>(first)], layout, fit_.design()))
                reach_[quad] = Reach::Backdrop;
        }
    }
}

void SceneRenderer::drawList(const engine::DrawList& list) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    scaleVertices(v.data(), static_cast<int>(v.size()));
    findReaches(list);
    const bool cutting = fillSaving_ && cutCovered_ && !software_;
    if (cutting) findCovers(list);
    const bool margins = !fit_.fillsOutput();
    const SDL_Rect output{0, 0, outputW_, outputH_};
    const auto& batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const int* indices = idx.data() + batches[i].firstIndex;
        const int batch = static_cast<int>(i);
        // In runs of quads of one reach: a backdrop is drawn inside the design
        // area, the margins showing more of it, and so is a parked node; anything
        // else is drawn out to the screen's edges, as a wider screen shows it.
        for (int from = 0, to = 0; from < batches[i].indexCount; from = to) {
            auto reachAt = [&](int k) { return reach_[static_cast<std::size_t>(indices[k] / 4)]; };
            const Reach reach = reachAt(from);
            for (to = from + 6; to < batches[i].indexCount && reachAt(to) == reach;) to += 6;
            engine::DrawBatch run = batches[i];
            run.indexCount = to - from;
            const SDL_Rect& area = reach == Reach::Screen ? output : designRect_;
            if (!cutting || covers_.whole(batch)) {
                setClip(&area);
                drawBatch(run, indices + from);
            } else {
                for (int k = 0; k < covers_.pieceCount(batch); ++k) {
                    const PixelRect& p = covers_.pieces(batch)[k];
                    const SDL_Rect piece{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
                    SDL_Rect clip;
                    if (!SDL_IntersectRect(&piece, &area, &clip)) continue;
                    setClip(&clip);
                    drawBatch(run, indices + from);
                }
            }
            if (reach == Reach::Backdrop && margins) drawMargins(list, run, indices + from);
        }
    }
    setClip(nullptr);
}

void SceneRenderer::drawMargins(const engine::DrawList& list, const engine::DrawBatch& run, const int* indices) {
    const auto& v = list.vertices();
    const engine::Size design = fit_.design();
    const engine::PictureLayout* layout = textures_.layout(run.texture);
    // Each margin takes in the pixel its edge passes through, which the
    // design area may leave partly drawn.
    const engine::Vec2 topLeft = fit_.toOutput({0, 0});
    const engine::Vec2 bottomRight = fit_.toOutput({design.width, design.height});
    auto inside = [](float at, int size) { return std::clamp(static_cast<int>(at), 0, size); };
    const int columns[4] = {0, inside(std::ceil(topLeft.x), outputW_), inside(std::floor(bottomRight.x), outputW_),
                            outputW_};
    const int rows[4] = {0, inside(std::ceil(topLeft.y), outputH_), inside(std::floor(bottomRight.y), outputH_),
                         outputH_};
    for (int my = -1; my <= 1; ++my)
        for (int mx = -1; mx <= 1; ++mx) {
            const SDL_Rect cell{columns[mx + 1], rows[my + 1], columns[mx + 2] - columns[mx + 1],
                                rows[my + 2] - rows[my + 1]};
            if ((mx == 0 && my == 0) || cell.w <= 0 || cell.h <= 0) continue;
            const MarginCell where{mx, my, fit_.toDrawSpace({static_cast<float>(cell.x), 0}).x,
                                   fit_.toDrawSpace({static_cast<float>(cell.x + cell.w), 0}).x};
            marginVertices_.clear();
            for (int q = 0; q + 5 < run.indexCount; q += 6) {
                const int first = indices[q];
                addMarginQuads(&v[static_cast<std::size_t>(first)], layout, list.repeatOf(first / 4), design, where,
                               marginVertices_);
            }
            if (marginVertices_.empty()) continue;
            marginIndices_.clear();
            for (int base = 0; base < static_cast<int>(marginVertices_.size()); base += 4)
                for (int k : {0, 1, 2, 0, 2, 3}) marginIndices_.push_back(base + k);
            // The quads are placed into scaled_ for drawBatch, which draws from there.
            std::swap(scaled_, placedMargin_);
            scaleVertices(marginVertices_.data(), static_cast<int>(marginVertices_.size()));
            engine::DrawBatch part = run;
            part.indexCount = static_cast<int>(marginIndices_.size());
            setClip(&cell);
            drawBatch(part, marginIndices_.data());
            std::swap(scaled_, placedMargin_);
        }
}

void SceneRenderer::sampleDesignAreaOfTarget() {
    // A transition mesh's uv runs 0..1 over the design; the target holds the whole output.
    const engine::Size design = fit_.design();
    for (SDL_Vertex& v : scaled_) {
        const engine::Vec2 at = fit_.toOutput({v.tex_coord.x * design.width, v.tex_coord.y * design.height});
        v.tex_coord = {at.x / static_cast<float>(targetW_), at.y / static_cast<float>(targetH_)};
    }
}

void SceneRenderer::drawMesh(const Mesh& mesh, SDL_Texture* texture) {
    useFilter(texture, filter_);  // a render target may have been left sampling nearest
    scaleVertices(mesh.vertices.data(), static_cast<int>(mesh.vertices.size()));
    if (texture) sampleDesignAreaOfTarget();
    submit(scaled_, mesh.indices.data(), static_cast<int>(mesh.indices.size()), texture, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawScene(const engine::Scene* scene, Uint8 brightness) {
    // The clear is black, which any brightness leaves black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!scene) return;
    textures_.drawingFor(scene);
    list_.clear();
    scene->draw(list_, engine::Affine{}, 1.0f);
    brightness_ = brightness;
    drawList(list_);
    brightness_ = 255;
}

bool SceneRenderer::makeTarget() {
    if (targetW_ != outputW_ || targetH_ != outputH_) {
        targetsLost();
        targetW_ = outputW_;
        targetH_ = outputH_;
    }
    if (target_) return true;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW_, outputH_);
    if (!target_) std::fprintf(stderr, "warning: no render target for the transition: %s\n", SDL_GetError());
    return target_ != nullptr;
}

SDL_Texture* SceneRenderer::sceneTexture(const engine::Scene* scene) {
    if (!makeTarget()) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    drawScene(scene);
    SDL_SetRenderTarget(renderer_, previous);
    targetHolds_ = kNoTransition;
    return target_;
}

void SceneRenderer::readyExpectedTarget(const engine::Stage& stage) {
    using Kind = engine::Transition::Kind;
    const Kind kind = stage.expected();
    if (stage.inTransition() || (kind != Kind::TiledFade && kind != Kind::PageTurn) || target_ || software_) return;
    // Made and filled once now (a few ms on a software rasteriser), in a frame
    // of the scene before the transition rather than in its first frame.
    sceneTexture(nullptr);
}

SDL_Texture* SceneRenderer::outgoingTexture(const engine::Stage& stage) {
    // The outgoing scene is frozen while its transition runs: drawn into the
    // target on the transition's first frame, it is the same picture after
    // (without the fill saving, it is drawn again each frame, as it was before).
    const std::uint64_t transition = stage.transitionsStarted();
    if (fillSaving_ && target_ && targetHolds_ == transition && targetW_ == outputW_ && targetH_ == outputH_)
        return target_;
    SDL_Texture* target = sceneTexture(stage.outgoing());
    if (target) targetHolds_ = transition;
    return target;
}

void SceneRenderer::drawTiles(const Mesh& tiles, SDL_Texture* scene) {
    if (!fillSaving_ || software_) {
        drawMesh(tiles, scene);
        return;
    }
    // The scene in the target is opaque (drawn over opaque black), so tiles
    // replace what is under them with or without blending; whole tiles sit
    // one texel on one pixel, where nearest sampling is what linear filtering
    // gives. Runs of whole tiles and of shrunk ones go in the tiles' order.
    scaleVertices(tiles.vertices.data(), static_cast<int>(tiles.vertices.size()));
    sampleDesignAreaOfTarget();
    const int quads = static_cast<int>(tiles.indices.size()) / 6;
    auto whole = [&](int q) {
        return onePixelPerTexel(&scaled_[tiles.indices[6 * static_cast<std::size_t>(q)]], targetW_, targetH_);
    };
    for (int first = 0, end = 0; first < quads; first = end) {
        const bool exact = whole(first);
        for (end = first + 1; end < quads && whole(end) == exact;) ++end;
        useFilter(scene, exact ? SDL_ScaleModeNearest : filter_);
        submit(scaled_, tiles.indices.data() + 6 * static_cast<std::ptrdiff_t>(first), 6 * (end - first), scene,
               SDL_BLENDMODE_NONE);
    }
}

void SceneRenderer::drawTransition(const engine::Stage& stage) {
    const double p = stage.transitionProgress();
    const engine::Scene* incoming = stage.running();
    const engine::Scene* outgoing = stage.outgoing();
    switch (stage.transition()->kind) {
    case engine::Transition::Kind::Fade: {
        // Through black: the old scene darkens over the first half, the new one
        // brightens over the second. Blending is linear in colour, so a black
        // cover of opacity a over the frame gives what drawing the scene with
        // every colour scaled by 1 - a gives (alpha blending always, additive
        // where it does not saturate), without filling the window twice.
        const auto darkness = static_cast<float>(p < 0.5 ? p * 2 : (1 - p) * 2);
        const engine::Scene* shown = p < 0.5 ? outgoing : incoming;
        if (fillSaving_) drawScene(shown, brightnessUnder(darkness));
        else {
            drawScene(shown);
            drawMesh(blackCover(darkness), nullptr);
        }
        break;
    }
    case engine::Transition::Kind::TiledFade: {
        const bool first = p < 0.5;
        SDL_Texture* scene = first ? outgoingTexture(stage) : sceneTexture(incoming);
        drawScene(nullptr);
        // The margins keep showing the scene's backdrop while its tiles go.
        if (scene && !fit_.fillsOutput()) {
            useFilter(scene, SDL_ScaleModeNearest);
            SDL_RenderCopy(renderer_, scene, nullptr, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &designRect_);
        }
        if (scene) drawTiles(fadeTiles(first ? p * 2 : p * 2 - 1, first), scene);
        break;
    }
    case engine::Transition::Kind::PageTurn: {
        SDL_Texture* page = outgoingTexture(stage);
        drawScene(incoming);
        if (page) drawMesh(pageCurl(p), page);
        break;
    }
    case engine::Transition::Kind::None: drawScene(incoming); break;
    }
}

void SceneRenderer::preloadIncoming(const engine::Stage& stage) {
    const engine::Scene* incoming = stage.running();
    // Forgotten between changes: a later scene may be built where this one was.
    if (!stage.inTransition()) preloaded_ = nullptr;
    if (!stage.inTransition() || !incoming || incoming == preloaded_) return;
    textures_.drawingFor(incoming);
    incomingList_.clear();
    incoming->draw(incomingList_, engine::Affine{}, 1.0f);
    long long toLoad = 0;
    for (const engine::DrawBatch& b : incomingList_.batches()) {
        textures_.prefetch(b.texture);
        toLoad += textures_.pixelsToLoad(b.texture);
    }
    // Decoded pictures become textures here, a band of pixels at a time: an
    // even share of what is left in each frame before the scene shows (at
    // least a band), else as much as the frame's time allows.
    const int framesLeft = framesBeforeIncomingShows(stage) - kPreloadSpareFrames;
    // The frame a change starts in has built the incoming scene already; where
    // there are frames to spare, its pictures wait for the next ones.
    const bool changeStarts = stage.transitionsStarted() != preloadingChange_;
    preloadingChange_ = stage.transitionsStarted();
    if (changeStarts && framesLeft > 0) return;
    long long pixels = framesLeft > 0 ? std::max<long long>(kPreloadBandPixels, toLoad / framesLeft) : toLoad;
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 budget = SDL_GetPerformanceFrequency() * kPreloadMsPerFrame / 1000;
    bool all = true;
    for (const engine::DrawBatch& b : incomingList_.batches()) {
        while (!textures_.ready(b.texture) && textures_.decoded(b.texture)) {
            if (pixels <= 0 || SDL_GetPerformanceCounter() - start > budget) return;
            const long long before = textures_.pixelsToLoad(b.texture);
            textures_.loadAhead(b.texture, static_cast<int>(std::min<long long>(kPreloadBandPixels, pixels)));
            pixels -= std::max<long long>(1, before - textures_.pixelsToLoad(b.texture));
        }
        all = all && textures_.ready(b.texture);
    }
    if (all) preloaded_ = incoming;
}

void SceneRenderer::drawStage(const engine::Stage& stage) {
    measureOutput();
    leftOut_ = 0;
    // Pictures only scenes that have left drew are not needed any more.
    stage.scenes(onStage_);
    if (textures_.keepPicturesOf(onStage_) && !software_) warmUp_.drawIntoTarget(renderer_);
    // The first frame goes out as soon as it can; warming starts after it.
    if (!software_ && firstFrameDrawn_) warmUp_.step(renderer_);
    firstFrameDrawn_ = true;
    readyExpectedTarget(stage);
    preloadIncoming(stage);
    if (stage.inTransition() && stage.transition()) drawTransition(stage);
    else drawScene(stage.running());
    // Over the game: the overlay, the game's notice, then the platform's chrome (the back button).
    for (const engine::Scene* top : {stage.overlay(), stage.notice(), stage.chrome()}) {
        if (!top) continue;
        textures_.drawingFor(top);
        list_.clear();
        top->draw(list_, engine::Affine{}, 1.0f);
        drawList(list_);
    }
}

}  // namespace sdl
