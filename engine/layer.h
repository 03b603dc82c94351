// The base of every scene's layer object: the full-design-size node that a
// scene's build step fills. Layers are allocated zero-filled, so fields that a
// constructor does not set start at 0, false or null.
#pragma once

#include <cstddef>
#include <string>

#include "engine/node.h"

namespace engine {

enum class Key { Back, Other };

class Layer : public Node {
public:
    Layer();
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p) noexcept;

    // The engine's layer initialisation; the game's build steps call this first
    // and stop with failure when it fails.
    virtual bool build();
    // The class name of the game's layer ("Home", "Play2", ...).
    virtual const char* className() const { return "Layer"; }

    void setKeysEnabled(bool on) { keysEnabled_ = on; }
    bool keysEnabled() const { return keysEnabled_; }
    virtual void keyReleased(Key) {}

private:
    bool keysEnabled_ = false;
};

}  // namespace engine
