// Layers: zero-filled allocation and the engine's part of initialisation.
#include "engine/layer.h"

#include <cstring>
#include <new>

#include "engine/runtime.h"

namespace engine {

void* Layer::operator new(std::size_t bytes) {
    void* p = ::operator new(bytes);
    std::memset(p, 0, bytes);
    return p;
}

void Layer::operator delete(void* p) noexcept { ::operator delete(p); }

Layer::Layer() {
    setAnchor({0, 0});
    setContentSize(designSize());
}

bool Layer::build() { return Runtime::exists(); }

}  // namespace engine
