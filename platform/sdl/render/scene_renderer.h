// Draws the engine's stage onto an SDL_Renderer: the running scene, or the
// transition under way (fade through black, tiled fade, page turn), the
// overlay on top (the desktop's full-screen cards) and the chrome over all (the
// back button where there is no back key), with the 1096 x 640 design placed
// on the output by an engine::ScreenFit (stretched over a screen of nearly its
// shape, else scaled alike in x and y, the margins showing the scene's
// backdrop continued across the design's edges), at the output's real pixel
// size. Used by the desktop window and by the
// software-rendered screenshots, so both show the same picture. To fill less,
// pictures are drawn by their trimmed parts (opaque ones unblended), and what
// later opaque parts cover is left out of earlier pictures (CoverCut).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/screen_fit.h"
#include "engine/stage.h"
#include "platform/sdl/render/cover_cut.h"
#include "platform/sdl/render/picture_mesh.h"
#include "platform/sdl/render/shader_warm_up.h"
#include "platform/sdl/render/texture_bank.h"
#include "platform/sdl/render/transition_mesh.h"

namespace sdl {

// Whether a quad (bottom-left, bottom-right, top-right, top-left, in output
// pixels) shows a picture of that many texels at one output pixel per texel,
// axis-aligned, with pixel centres on texel centres: there nearest sampling
// draws exactly what linear filtering draws, at a fraction of a software
// rasteriser's cost.
bool onePixelPerTexel(const SDL_Vertex* quad, int texelsAcross, int texelsDown);

// Has `decoder` decode on its worker the pictures `scene` draws now, from the
// set that suits an output of `outputPixels`, so a program can set them going
// before it has a renderer to draw them with.
void requestPictures(const engine::Scene& scene, PictureDecoder& decoder, const std::filesystem::path& assetDir,
                     engine::Size outputPixels);

class SceneRenderer {
public:
    // `decoder`: one already decoding pictures to draw (see requestPictures).
    SceneRenderer(SDL_Renderer* renderer, FontCache& fonts, std::filesystem::path assetDir,
                  std::unique_ptr<PictureDecoder> decoder = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output and draws the stage's picture over all of it: the
    // running scene or the transition, and over them the overlay on top.
    void drawStage(const engine::Stage& stage);
    // Off: every picture is drawn as one blended quad over its stored pixels
    // with the textures' own filtering: no parts, outlines or nearest sampling;
    // a transition draws its outgoing scene anew each frame and its tiles
    // blended and filtered, and the fade through black darkens its scene by a
    // blended black cover rather than by dimming its colours (the benchmarks
    // and tests compare the two).
    void setFillSaving(bool on) { fillSaving_ = on; }
    // With the fill saving on, whether what later opaque parts cover is left
    // out of earlier pictures (on unless turned off; tests compare the two).
    void setCutCovered(bool on) { cutCovered_ = on; }
    // The output pixels the last drawStage left out of pictures for being
    // covered by later opaque ones.
    long long coveredPixelsLeftOut() const { return leftOut_; }
    // Output pixels at the edges that the design area keeps clear of (a
    // notch, a browser toolbar); from the next drawStage on.
    void setKeepClear(engine::Insets insets) { keepClear_ = insets; }
    // Where the last drawStage put the design area on the output.
    const engine::ScreenFit& fit() const { return fit_; }
    // Ends the frame (releases textures no longer drawn). Does not present.
    void finishFrame() { textures_.endFrame(); }
    // The textures it draws with: a picture's stays while a scene that drew
    // it is on the stage.
    const TextureBank& textures() const { return textures_; }
    TextureBank& textures() { return textures_; }

    // The render targets were lost (SDL_RENDER_TARGETS_RESET): made again on use.
    void targetsLost();
    // Every texture was lost (SDL_RENDER_DEVICE_RESET): all are made again on use.
    void deviceLost();

private:
    void measureOutput();
    // Clears the output and draws the scene, every colour scaled to `brightness` (255: as it is).
    void drawScene(const engine::Scene* scene, Uint8 brightness = 255);
    void drawList(const engine::DrawList& list);
    // How far each of the list's quads is drawn: out to the screen's edges,
    // or inside the design area as backdrop (see isBackdrop) or as a parked node's.
    enum class Reach : char { Screen, Backdrop, Design };
    void findReaches(const engine::DrawList& list);
    // Fills the margins outside the design area with more of a run of the
    // list's backdrop quads (see addMarginQuads).
    void drawMargins(const engine::DrawList& list, const engine::DrawBatch& run, const int* indices);
    // Clips drawing to `clip` (output pixels; null: none).
    void setClip(const SDL_Rect* clip);
    // Maps the uv of a transition mesh in scaled_ onto the design area of the render target.
    void sampleDesignAreaOfTarget();
    // Draws one batch of the list (vertices in scaled_).
    void drawBatch(const engine::DrawBatch& batch, const int* indices);
    // Works out what each batch of the list shows under the later ones' opaque parts.
    void findCovers(const engine::DrawList& list);
    // Whether drawPicture draws that many copies part by part, opaque parts unblended.
    bool drawsByParts(int quads) const;
    // Whether a quad's opaque parts may be drawn without blending.
    static bool opaqueAllowed(const SDL_Vertex* quad, engine::Blend blend);
    void drawMesh(const Mesh& mesh, SDL_Texture* texture);
    // Places design-unit vertices on the output (through fit_) into scaled_,
    // once per list or mesh, their colours to brightness_.
    void scaleVertices(const engine::Vertex* vertices, int vertexCount);
    static SDL_BlendMode blendMode(engine::Blend blend);
    // Draws the triangles of `vertices` picked by `indices`.
    void submit(const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount, SDL_Texture* texture,
                SDL_BlendMode mode);
    // Samples `texture` with `mode` from now on.
    void useFilter(SDL_Texture* texture, SDL_ScaleMode mode);
    // Draws and empties mesh_.
    void submitMesh(SDL_Texture* texture, engine::Blend blend);
    // Draws one batch's quads of a picture (vertices in scaled_) through its
    // layout, sampling nearest where that is exact.
    void drawPicture(const int* indices, int indexCount, SDL_Texture* texture, engine::Blend blend,
                     const engine::PictureLayout& layout);
    // Makes the render target the transitions draw from, sized to the output,
    // unless it is there; false when it cannot be made.
    bool makeTarget();
    // Makes the render target ahead when the stage expects a transition that draws from it.
    void readyExpectedTarget(const engine::Stage& stage);
    // Renders the scene into the render target and returns it (null if there is none).
    SDL_Texture* sceneTexture(const engine::Scene* scene);
    // The target holding the transition's outgoing scene, drawn into it once per transition.
    SDL_Texture* outgoingTexture(const engine::Stage& stage);
    // Draws the tiled fade's tiles from the target holding a scene.
    void drawTiles(const Mesh& tiles, SDL_Texture* scene);
    // Splits triangles too big for SDL's software rasteriser (its arithmetic
    // overflows on large textured triangles) into pieces it draws correctly.
    void splitForSoftware(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture, const int* indices,
                          int indexCount);
    void drawTransition(const engine::Stage& stage);
    // Under a transition, has the incoming scene's pictures decoded off this
    // thread and makes them textures a few a frame before the scene shows, so
    // its first frames do not stall on them.
    void preloadIncoming(const engine::Stage& stage);

    SDL_Renderer* renderer_;
    TextureBank textures_;
    engine::DrawList list_;
    engine::DrawList incomingList_;
    const engine::Scene* preloaded_ = nullptr;
    std::uint64_t preloadingChange_ =
        0;  // the scene change whose pictures are loading ahead  // the incoming scene whose textures are all loaded
    std::vector<engine::Scene*> onStage_;  // the stage's scenes this frame
    ShaderWarmUp warmUp_;
    bool firstFrameDrawn_ = false;
    std::vector<SDL_Vertex> scaled_;
    Uint8 brightness_ = 255;  // what colours are scaled to (the fade through black dims the scene it draws)
    std::vector<SDL_Vertex> pieces_;
    PictureMesh mesh_;
    std::vector<std::array<SDL_FPoint, 4>> opaqueCorners_;  // findCovers' scratch
    CoverCut covers_;
    bool fillSaving_ = true;
    bool cutCovered_ = true;
    long long leftOut_ = 0;
    SDL_ScaleMode filter_ = SDL_ScaleModeNearest;  // the textures' own filtering
    bool software_ = false;
    static constexpr std::uint64_t kNoTransition = ~std::uint64_t{0};
    SDL_Texture* target_ = nullptr;              // the scene a transition draws from
    std::uint64_t targetHolds_ = kNoTransition;  // the transition whose outgoing scene it holds
    int targetW_ = 0, targetH_ = 0;
    int outputW_ = 0, outputH_ = 0;
    engine::Insets keepClear_;
    engine::ScreenFit fit_;
    SDL_Rect designRect_{0, 0, 1, 1};             // the design area on the output
    std::vector<Reach> reach_;                    // per quad of the list drawn
    std::vector<engine::Vertex> marginVertices_;  // drawMargins' scratch
    std::vector<int> marginIndices_;
    std::vector<SDL_Vertex> placedMargin_;  // the list's placed vertices while drawMargins draws its own
};

}  // namespace sdl
