// Scene containers.
#include "engine/scene.h"

#include "engine/runtime.h"

namespace engine {

// Sizes a scene to the design area and finds its layer by type.
Scene::Scene() {
    setAnchor({0, 0});
    setContentSize(designSize());
}

Layer* Scene::layer() const {
    for (auto& c : children())
        if (auto* l = dynamic_cast<Layer*>(c.get())) return l;
    return nullptr;
}

const char* Scene::className() const {
    // Null for an empty scene, as after a failed build.
    Layer* l = layer();
    return l ? l->className() : "Scene";
}

}  // namespace engine
