// A scene container: the root of one running tree, holding the game's layer.
#pragma once

#include <memory>
#include <utility>

#include "engine/layer.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    // The first layer among the scene's children (the game adds exactly one).
    Layer* layer() const;
    const char* className() const;
};

// Whether `scene` holds a layer of class L.
template <class L>
bool holdsLayer(const Scene& scene) {
    return dynamic_cast<const L*>(scene.layer()) != nullptr;
}

// The scene-creation rule: an empty container, a zero-filled layer, its
// constructor (given `args`), then its build step. A layer whose build fails is
// destroyed and the container stays empty.
template <class L, class... Args>
std::unique_ptr<Scene> makeScene(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    std::unique_ptr<L> layer(new L(std::forward<Args>(args)...));
    if (layer->build()) scene->addChild(std::move(layer));
    return scene;
}

}  // namespace engine
