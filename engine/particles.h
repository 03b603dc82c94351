// Particle systems loaded from definition files (an XML property list of our
// own keys, see ParticleDefinition). Particles live in scene space, so bubbles
// stay where they were emitted while their fish swims on. Their randomness comes
// from the system's own generator and never touches the game's sequence
// (engine/random.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

struct Texture;

// The parser keeps every definition within these bounds whatever the file
// says: at most kParticleLimit live particles, at most kEmissionRateLimit
// particles a second, and every other number finite and no larger in size
// than kParticleValueLimit. Lifetimes and sizes are never negative, colour
// channels and their variances lie in 0..1.
inline constexpr int kParticleLimit = 2000;
inline constexpr float kEmissionRateLimit = 10000;
inline constexpr float kParticleValueLimit = 1e6f;

struct ParticleDefinition {
    std::string texture;  // image file of one particle
    int maxParticles = 50;
    float emissionRate = 10;  // particles per second
    float duration = -1;      // seconds of emission after a restart; -1 = until stopped
    float lifetime = 1, lifetimeVariance = 0;
    float speed = 50, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, counter-clockwise from +x (90 = up)
    Vec2 gravity{0, 0};
    Vec2 sourceVariance{0, 0};
    float startSize = 16, startSizeVariance = 0, endSize = 16;
    float spin = 0, spinVariance = 0;  // degrees per second
    float startColor[4] = {1, 1, 1, 1};
    float startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0};
    // Height (scene y) of a water surface the particles live under: none starts
    // above it and one that rises to it is gone, as a bubble pops.
    float surfaceHeight = kParticleValueLimit;
    Blend blend = Blend::Alpha;
};

// Parses a definition; returns nothing (and says why in `error`) for a file
// that is not a well-formed definition.
std::optional<ParticleDefinition> parseParticleDefinition(const std::string& xml, std::string* error = nullptr);

class ParticleSystem : public Node {
public:
    // A missing or malformed file gives a system that never emits, with one warning.
    explicit ParticleSystem(const std::string& definitionFile);
    static std::unique_ptr<ParticleSystem> make(const std::string& file) {
        return std::make_unique<ParticleSystem>(file);
    }

    // Clears the live particles and starts emitting again.
    void restart();
    // Stops emitting; live particles run out their lives.
    void stop();
    bool emitting() const { return emitting_; }
    std::size_t liveParticles() const { return particles_.size(); }
    const std::string& file() const { return file_; }

protected:
    void tick(double dt) override;
    void drawSelf(DrawList& out, const Affine& toScene, float opacity) const override;

private:
    struct Particle {
        Vec2 pos, velocity;
        float age = 0, life = 0, size = 0, deltaSize = 0, rotation = 0, spin = 0;
        float color[4]{}, deltaColor[4]{};
    };
    void emitOne();
    float vary(float base, float variance);

    std::string file_;
    ParticleDefinition def_;
    const Texture* texture_ = nullptr;
    bool emitting_ = true;
    float emitAccumulator_ = 0;
    float elapsed_ = 0;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
};

}  // namespace engine
