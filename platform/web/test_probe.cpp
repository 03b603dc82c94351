// What the browser test (and a timing run in a browser) reads from the running
// game: its game time, its running scene, where a named node is on the design
// canvas, and a number kept in the save.
#include <cmath>
#include <string>

#include <emscripten.h>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/stage.h"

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

}  // namespace

extern "C" {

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

// The number kept in the save under `key`, or `fallback`.
EMSCRIPTEN_KEEPALIVE int wbStoredInt(const char* key, int fallback) { return engine::store().getInt(key, fallback); }
}
