// libFuzzer target for the particle definition parser. Any text must either be
// refused with a reason or give a definition whose numbers the particle
// simulation can use as they stand: all finite and within the parser's stated
// ranges (see ParticleDefinition).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/particles.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

bool within(float v, float low, float high) { return std::isfinite(v) && v >= low && v <= high; }

void checkDefinition(const engine::ParticleDefinition& d) {
    using engine::kParticleValueLimit;
    check(!d.texture.empty());
    check(d.maxParticles >= 0 && d.maxParticles <= engine::kParticleLimit);
    check(within(d.emissionRate, 0, engine::kEmissionRateLimit));
    for (float v : {d.lifetime, d.lifetimeVariance, d.startSize, d.startSizeVariance, d.endSize})
        check(within(v, 0, kParticleValueLimit));
    for (float v : {d.duration, d.speed, d.speedVariance, d.angle, d.angleVariance, d.gravity.x, d.gravity.y,
                    d.sourceVariance.x, d.sourceVariance.y, d.spin, d.spinVariance})
        check(within(v, -kParticleValueLimit, kParticleValueLimit));
    for (int i = 0; i < 4; ++i) {
        check(within(d.startColor[i], 0, 1));
        check(within(d.startColorVariance[i], 0, 1));
        check(within(d.endColor[i], 0, 1));
    }
    check(d.blend == engine::Blend::Alpha || d.blend == engine::Blend::Additive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string xml(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto definition = engine::parseParticleDefinition(xml, &why);
    if (definition) checkDefinition(*definition);
    else check(!why.empty());
    return 0;
}
