// Software-rendered stage pictures and PNG output.
#include "platform/sdl/render/software_canvas.h"


#include <SDL_image.h>

namespace sdl {

SoftwareCanvas::SoftwareCanvas(int width, int height, FontCache& fonts, const std::filesystem::path& assetDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    scenes_ = std::make_unique<SceneRenderer>(renderer_, fonts, assetDir);
}

SoftwareCanvas::~SoftwareCanvas() {
    scenes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const engine::Stage& stage) {
    scenes_->drawStage(stage);
    SDL_RenderPresent(renderer_);
    scenes_->finishFrame();
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SoftwareCanvas::savePng(const std::string& file, std::string& error) const {
    if (!surface_) return error = error_, false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) return error = "cannot write '" + file + "': " + IMG_GetError(), false;
    return true;
}

}  // namespace sdl
