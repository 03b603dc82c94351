// One tiny triangle per way of drawing, three ways a frame.
#include "platform/sdl/render/shader_warm_up.h"

#include <initializer_list>

namespace sdl {
namespace {

constexpr int kPerFrame = 3;
constexpr int kKinds = 3;  // texture with alpha, without, plain colour
constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
constexpr SDL_ScaleMode kFilters[] = {SDL_ScaleModeLinear, SDL_ScaleModeNearest};
constexpr int kWays = kKinds * 3 * 2 * 2;  // kinds x blends x filters x (window, target)

SDL_Texture* madeFrom(SDL_Renderer* renderer, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, format);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // Made the way the texture bank makes pictures, so the same formats come out.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

void ShaderWarmUp::forget() {
    for (SDL_Texture** t : {&withAlpha_, &withoutAlpha_, &target_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    next_ = 0;
}

SDL_Texture* ShaderWarmUp::texture(SDL_Renderer* renderer, int kind) {
    if (kind == 0 && !withAlpha_) withAlpha_ = madeFrom(renderer, SDL_PIXELFORMAT_RGBA32);
    if (kind == 1 && !withoutAlpha_) withoutAlpha_ = madeFrom(renderer, SDL_PIXELFORMAT_RGB888);
    return kind == 0 ? withAlpha_ : kind == 1 ? withoutAlpha_ : nullptr;
}

SDL_Texture* ShaderWarmUp::target(SDL_Renderer* renderer) {
    if (!target_) target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 2, 2);
    return target_;
}

void ShaderWarmUp::drawIntoTarget(SDL_Renderer* renderer) {
    if (!target(renderer)) return;
    SDL_Texture* window = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target_);
    const SDL_Vertex v[3] = {
        {{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {0, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 0}}};
    SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
    SDL_SetRenderTarget(renderer, window);
}

void ShaderWarmUp::step(SDL_Renderer* renderer) {
    if (next_ >= kWays) return;
    if (!target(renderer)) {
        next_ = kWays;  // no render targets: transitions draw without them, nothing to warm
        return;
    }
    // A frame's ways all go into the window or all into the target, so the
    // target is set once: each time it is set SDL checks the framebuffer,
    // which in a browser waits for the GPU process to finish everything asked
    // of it so far.
    const bool intoTarget = next_ >= kWays / 2;
    const int end = intoTarget ? kWays : kWays / 2;
    SDL_Texture* window = SDL_GetRenderTarget(renderer);
    if (intoTarget) SDL_SetRenderTarget(renderer, target_);
    for (int n = 0; n < kPerFrame && next_ < end; ++n, ++next_) {
        const int kind = next_ % kKinds;
        const SDL_BlendMode blend = kBlends[next_ / kKinds % 3];
        const SDL_ScaleMode filter = kFilters[next_ / (kKinds * 3) % 2];
        SDL_Texture* t = texture(renderer, kind);
        if (kind < 2 && !t) continue;
        if (t) {
            SDL_SetTextureBlendMode(t, blend);
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(t, filter);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
        const SDL_Vertex v[3] = {
            {{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1.5f, 0}, {0, 0, 0, 0}, {1, 0}}, {{0, 1.5f}, {0, 0, 0, 0}, {0, 1}}};
        SDL_RenderGeometry(renderer, t, v, 3, nullptr, 0);
    }
    if (intoTarget) SDL_SetRenderTarget(renderer, window);
}

}  // namespace sdl
