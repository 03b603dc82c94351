// Stage drawing: draw lists scaled to the output, and the transitions.
#include "platform/sdl/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "engine/runtime.h"
#include "engine/scene.h"

namespace sdl {

static_assert(sizeof(SDL_Vertex) == sizeof(engine::Vertex) && offsetof(SDL_Vertex, color) == offsetof(engine::Vertex, r) &&
                  offsetof(SDL_Vertex, tex_coord) == offsetof(engine::Vertex, u),
              "the draw list's vertex layout must match SDL_Vertex");

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir)
    : renderer_(renderer), textures_(renderer, fonts, std::move(assetDir)), list_(engine::designSize().height) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneRenderer::~SceneRenderer() { targetsLost(); }

void SceneRenderer::targetsLost() {
    for (SDL_Texture*& t : targets_) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
}

void SceneRenderer::deviceLost() {
    targetsLost();
    textures_.forgetAll();
}

void SceneRenderer::measureOutput() {
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0 || outputW_ <= 0 || outputH_ <= 0)
        outputW_ = outputH_ = 1;
    const engine::Size design = engine::designSize();
    scaleX_ = static_cast<float>(outputW_) / design.width;
    scaleY_ = static_cast<float>(outputH_) / design.height;
}

void SceneRenderer::scaleVertices(const engine::Vertex* vertices, int vertexCount) {
    scaled_.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const engine::Vertex& v = vertices[i];
        scaled_[i] = SDL_Vertex{{v.x * scaleX_, v.y * scaleY_}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
}

void SceneRenderer::submit(const int* indices, int indexCount, SDL_Texture* texture, engine::Blend blend) {
    if (indexCount <= 0) return;
    SDL_BlendMode mode = blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (software_) splitForSoftware(texture, indices, indexCount);
    else SDL_RenderGeometry(renderer_, texture, scaled_.data(), static_cast<int>(scaled_.size()), indices, indexCount);
}

void SceneRenderer::splitForSoftware(SDL_Texture* texture, const int* indices, int indexCount) {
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
        split(split, scaled_[indices[i]], scaled_[indices[i + 1]], scaled_[indices[i + 2]]);
    SDL_RenderGeometry(renderer_, texture, pieces_.data(), static_cast<int>(pieces_.size()), nullptr, 0);
}

namespace {

// Shrinks one quad of the draw list (four vertices from `q`: bottom-left,
// bottom-right, top-right, top-left, with an axis-aligned texture rectangle) to
// the part of its texture inside `box`, keeping the picture where it was.
void cropQuad(SDL_Vertex* q, const UvBox& box) {
    const float ua = q[0].tex_coord.x, ub = q[1].tex_coord.x, va = q[0].tex_coord.y, vd = q[3].tex_coord.y;
    if (ua == ub || va == vd) return;
    auto clip = [](float from, float to, float lo, float hi, float& newFrom, float& newTo) {
        float a = std::max(std::min(from, to), lo), b = std::min(std::max(from, to), hi);
        if (a > b) a = b;
        newFrom = from <= to ? a : b;
        newTo = from <= to ? b : a;
    };
    float ua2, ub2, va2, vd2;
    clip(ua, ub, box.u0, box.u1, ua2, ub2);
    clip(va, vd, box.v0, box.v1, va2, vd2);
    const SDL_FPoint origin = q[0].position;
    const SDL_FPoint alongU{q[1].position.x - origin.x, q[1].position.y - origin.y};
    const SDL_FPoint alongV{q[3].position.x - origin.x, q[3].position.y - origin.y};
    auto at = [&](float u, float v) {
        float fu = (u - ua) / (ub - ua), fv = (v - va) / (vd - va);
        return SDL_FPoint{origin.x + fu * alongU.x + fv * alongV.x, origin.y + fu * alongU.y + fv * alongV.y};
    };
    const float us[4] = {ua2, ub2, ub2, ua2}, vs[4] = {va2, va2, vd2, vd2};
    for (int i = 0; i < 4; ++i) {
        q[i].position = at(us[i], vs[i]);
        q[i].tex_coord = {us[i], vs[i]};
    }
}

}  // namespace

void SceneRenderer::drawList(const engine::DrawList& list) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    scaleVertices(v.data(), static_cast<int>(v.size()));
    for (const engine::DrawBatch& b : list.batches()) {
        SDL_Texture* texture = textures_.get(b.texture);
        // A picture that could not be made draws nothing rather than a solid block.
        if (!texture && b.texture && b.texture->kind != engine::Texture::Kind::Solid) continue;
        if (UvBox box = textures_.visiblePart(b.texture); !box.whole()) {
            // Every six indices of a batch are one quad of four consecutive vertices.
            for (int i = b.firstIndex; i + 5 < b.firstIndex + b.indexCount; i += 6) cropQuad(&scaled_[idx[i]], box);
        }
        submit(idx.data() + b.firstIndex, b.indexCount, texture, b.blend);
    }
}

void SceneRenderer::drawMesh(const Mesh& mesh, SDL_Texture* texture) {
    scaleVertices(mesh.vertices.data(), static_cast<int>(mesh.vertices.size()));
    submit(mesh.indices.data(), static_cast<int>(mesh.indices.size()), texture, engine::Blend::Alpha);
}

void SceneRenderer::drawScene(const engine::Scene* scene) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!scene) return;
    list_.clear();
    scene->draw(list_, engine::Affine{}, 1.0f);
    drawList(list_);
}

SDL_Texture* SceneRenderer::sceneTexture(int slot, const engine::Scene* scene) {
    if (targetW_ != outputW_ || targetH_ != outputH_) {
        targetsLost();
        targetW_ = outputW_;
        targetH_ = outputH_;
    }
    SDL_Texture*& target = targets_[slot];
    if (!target) {
        target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW_, outputH_);
        if (!target) {
            std::fprintf(stderr, "warning: no render target for the transition: %s\n", SDL_GetError());
            return nullptr;
        }
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    drawScene(scene);
    SDL_SetRenderTarget(renderer_, previous);
    return target;
}

void SceneRenderer::drawTransition(const engine::Stage& stage) {
    const double p = stage.transitionProgress();
    const engine::Scene* incoming = stage.running();
    const engine::Scene* outgoing = stage.outgoing();
    switch (stage.transition()->kind) {
    case engine::Transition::Kind::Fade:
        // Through black: the old scene darkens over the first half, the new one
        // brightens over the second.
        drawScene(p < 0.5 ? outgoing : incoming);
        drawMesh(blackCover(static_cast<float>(p < 0.5 ? p * 2 : (1 - p) * 2)), nullptr);
        break;
    case engine::Transition::Kind::TiledFade: {
        bool first = p < 0.5;
        SDL_Texture* scene = sceneTexture(0, first ? outgoing : incoming);
        drawScene(nullptr);
        if (scene) drawMesh(fadeTiles(first ? p * 2 : p * 2 - 1, first), scene);
        break;
    }
    case engine::Transition::Kind::PageTurn: {
        SDL_Texture* page = sceneTexture(0, outgoing);
        drawScene(incoming);
        if (page) drawMesh(pageCurl(p), page);
        break;
    }
    case engine::Transition::Kind::None:
        drawScene(incoming);
        break;
    }
}

void SceneRenderer::drawStage(const engine::Stage& stage) {
    measureOutput();
    if (stage.inTransition() && stage.transition()) drawTransition(stage);
    else drawScene(stage.running());
    if (const engine::Scene* overlay = stage.overlay()) {
        list_.clear();
        overlay->draw(list_, engine::Affine{}, 1.0f);
        drawList(list_);
    }
}

}  // namespace sdl
