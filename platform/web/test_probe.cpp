// What the browser tests (and a timing run in a browser) read from the running
// game, linked into the test build alone: its game time, its running scene,
// where a named node is on the design canvas, how near the screen's edges its
// tappable items come, a number kept in the save, and how many pictures it
// knows and has decoded; and frames held still for a screenshot.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <emscripten.h>

#include "engine/menu.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/stage.h"
#include "engine/texture.h"
#include "platform/sdl/render/picture_decoder.h"
#include "platform/web/held_frames.h"

namespace {

// The named, visible node of the running scene, or else of the notice above
// every scene; null when there is none.
const engine::Node* shownNode(const char* name) {
    const engine::Stage& stage = engine::runtime().stage();
    for (engine::Scene* scene : {stage.running(), stage.notice()}) {
        engine::Node* node = scene ? scene->findByName(name) : nullptr;
        if (node && node->visibleInTree()) return node;
    }
    return nullptr;
}

engine::Vec2 centreOf(const engine::Node& node) {
    engine::Size size = node.contentSize();
    return node.sceneTransform().apply({size.width / 2, size.height / 2});
}

// The box (output pixels, y down) of every shown item of the running scene
// that a touch would press.
void tappableBoxes(const engine::Node& node, std::vector<std::array<float, 4>>& boxes) {
    if (!node.visible()) return;
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    if (item && item->takesTouches()) {
        const engine::ScreenFit& fit = engine::runtime().screenFit();
        const engine::Affine toScene = node.sceneTransform();
        const engine::Size size = node.contentSize();
        const float designHeight = fit.design().height;
        std::array<float, 4> box{1e30f, 1e30f, -1e30f, -1e30f};
        for (engine::Vec2 corner : {engine::Vec2{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}) {
            const engine::Vec2 p = toScene.apply(corner);
            const engine::Vec2 out = fit.toOutput({p.x, designHeight - p.y});
            box = {std::min(box[0], out.x), std::min(box[1], out.y), std::max(box[2], out.x), std::max(box[3], out.y)};
        }
        boxes.push_back(box);
    }
    for (const auto& child : node.children()) tappableBoxes(*child, boxes);
}

}  // namespace

extern "C" {

// How near the canvas's edges the running scene's tappable items come, in
// the canvas's pixels: the least distance from the left (side 0), top (1),
// right (2) or bottom (3) edge of any of them; NaN when there is none.
EMSCRIPTEN_KEEPALIVE float wbTappableMargin(int side) {
    engine::Scene* scene = engine::runtime().stage().running();
    if (!scene) return NAN;
    std::vector<std::array<float, 4>> boxes;
    tappableBoxes(*scene, boxes);
    const engine::Size output = engine::runtime().screenFit().output();
    float least = NAN;
    for (const auto& b : boxes) {
        const float margin = side == 0   ? b[0]
                             : side == 1 ? b[1]
                             : side == 2 ? output.width - b[2]
                                         : output.height - b[3];
        least = std::isnan(least) ? margin : std::min(least, margin);
    }
    return least;
}

// Game time in seconds: fixed steps run times 1/60 s.
EMSCRIPTEN_KEEPALIVE double wbGameTime() { return engine::runtime().time(); }

// The running scene's class ("" before the first one).
EMSCRIPTEN_KEEPALIVE const char* wbSceneName() {
    static std::string name;
    engine::Scene* scene = engine::runtime().stage().running();
    name = scene ? scene->className() : "";
    return name.c_str();
}

// Where the named node's centre is, in design units (origin at the bottom
// left); NaN when it is not shown.
EMSCRIPTEN_KEEPALIVE float wbNodeX(const char* name) {
    const engine::Node* node = shownNode(name);
    return node ? centreOf(*node).x : NAN;
}
EMSCRIPTEN_KEEPALIVE float wbNodeY(const char* name) {
    const engine::Node* node = shownNode(name);
    return node ? centreOf(*node).y : NAN;
}

// Where a design point (origin bottom-left) is on the canvas, in the canvas's
// pixels from its top-left corner, as the game last drew.
EMSCRIPTEN_KEEPALIVE float wbCanvasX(float x, float y) {
    const engine::ScreenFit& fit = engine::runtime().screenFit();
    return fit.toOutput({x, fit.design().height - y}).x;
}
EMSCRIPTEN_KEEPALIVE float wbCanvasY(float x, float y) {
    const engine::ScreenFit& fit = engine::runtime().screenFit();
    return fit.toOutput({x, fit.design().height - y}).y;
}

// Frames held (nonzero) or running again (0).
EMSCRIPTEN_KEEPALIVE void wbHoldFrames(int hold) { web::holdFrames(hold != 0); }

// How many pictures the game knows (their sizes read from their files), and
// how many it has decoded so far.
EMSCRIPTEN_KEEPALIVE int wbPicturesKnown() { return static_cast<int>(engine::runtime().textures().size()); }
EMSCRIPTEN_KEEPALIVE double wbPicturesDecoded() { return static_cast<double>(sdl::picturesDecoded()); }

// The number kept in the save under `key`, or `fallback`.
EMSCRIPTEN_KEEPALIVE int wbStoredInt(const char* key, int fallback) { return engine::store().getInt(key, fallback); }
}
