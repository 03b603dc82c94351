// Particle systems: definition parsing (XML property list) and a small
// scene-space simulation with its own random generator.
#include "engine/particles.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <numbers>

#include "engine/particle_definitions.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Seeds count up from a fixed start, so systems created in the same order get the same seeds in
// every run.
std::uint32_t nextSeed() {
    static std::uint32_t seed = 12345;
    return seed++;
}

// Stores one numeric property and returns false for a key it does not know. Most keys map to a
// float member through the table; the particle count, the vectors and the colour channels are
// handled separately.
bool setField(ParticleDefinition& d, const std::string& key, double v) {
    // Clamped before narrowing, so a huge number cannot become an infinite float.
    auto f = static_cast<float>(std::clamp(v, -double(kParticleValueLimit), double(kParticleValueLimit)));
    static const std::map<std::string, float ParticleDefinition::*> scalars = {
        {"emissionRate", &ParticleDefinition::emissionRate},
        {"duration", &ParticleDefinition::duration},
        {"particleLifespan", &ParticleDefinition::lifetime},
        {"particleLifespanVariance", &ParticleDefinition::lifetimeVariance},
        {"speed", &ParticleDefinition::speed},
        {"speedVariance", &ParticleDefinition::speedVariance},
        {"angle", &ParticleDefinition::angle},
        {"angleVariance", &ParticleDefinition::angleVariance},
        {"startParticleSize", &ParticleDefinition::startSize},
        {"startParticleSizeVariance", &ParticleDefinition::startSizeVariance},
        {"finishParticleSize", &ParticleDefinition::endSize},
        {"rotatePerSecond", &ParticleDefinition::spin},
        {"rotatePerSecondVariance", &ParticleDefinition::spinVariance},
        {"surfaceHeight", &ParticleDefinition::surfaceHeight},
    };
    if (auto it = scalars.find(key); it != scalars.end()) {
        d.*(it->second) = f;
        return true;
    }
    if (key == "maxParticles") {
        // Clamping comes before the conversion because a double outside int's range has no defined
        // result; negative counts become 0 and fractions are cut off.
        d.maxParticles = static_cast<int>(std::clamp(v, 0.0, static_cast<double>(kParticleLimit)));
        return true;
    }
    if (key == "gravityx") d.gravity.x = f;
    else if (key == "gravityy") d.gravity.y = f;
    else if (key == "sourcePositionVariancex") d.sourceVariance.x = f;
    else if (key == "sourcePositionVariancey") d.sourceVariance.y = f;
    else {
        static const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
        for (int i = 0; i < 4; ++i) {
            if (key == std::string("startColor") + channels[i]) d.startColor[i] = f;
            else if (key == std::string("startColorVariance") + channels[i]) d.startColorVariance[i] = f;
            else if (key == std::string("finishColor") + channels[i]) d.endColor[i] = f;
            else continue;
            return true;
        }
        return false;
    }
    return true;
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(const std::string& xml, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<ParticleDefinition> {
        if (error) *error = why;
        return std::nullopt;
    };
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return fail("not well-formed XML");
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) return fail("no <plist><dict> at the top");
    ParticleDefinition d;
    // A property list dict alternates keys and values, so the loop steps from key to key and takes
    // the element after each as its value. Values of other types are passed over.
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = k->NextSiblingElement();
        if (!value || !k->GetText()) return fail("a <key> without a value");
        std::string key = k->GetText();
        std::string type = value->Name();
        if (type == "string") {
            if (key == "textureFileName") d.texture = value->GetText() ? value->GetText() : "";
        } else if (type == "true" || type == "false") {
            if (key == "blendAdditive") d.blend = type == "true" ? Blend::Additive : Blend::Alpha;
        } else if (type == "real" || type == "integer") {
            double v = 0;
            if (value->QueryDoubleText(&v) != tinyxml2::XML_SUCCESS || !std::isfinite(v))
                return fail("a number that does not parse");
            // The result is ignored on purpose of tolerance: a number under an unknown key does
            // not reject the file.
            setField(d, key, v);
        }
    }
    if (d.texture.empty()) return fail("no textureFileName");
    // Keep the simulation sane whatever the file says.
    d.emissionRate = std::clamp(d.emissionRate, 0.0f, kEmissionRateLimit);
    for (float* v : {&d.lifetime, &d.lifetimeVariance, &d.startSize, &d.startSizeVariance, &d.endSize})
        *v = std::max(*v, 0.0f);
    for (int i = 0; i < 4; ++i)
        for (float* channel : {&d.startColor[i], &d.startColorVariance[i], &d.endColor[i]})
            *channel = std::clamp(*channel, 0.0f, 1.0f);
    return d;
}

ParticleSystem::ParticleSystem(const std::string& definitionFile) : file_(definitionFile), random_(nextSeed()) {
    // With no size the anchor has no effect, so the node's origin, where particles start, is
    // exactly its position.
    setContentSize({0, 0});
    wantTicks();
    const ParticleDefinitions::Reading& reading = Runtime::current().particleDefinitions().read(definitionFile);
    if (!reading.definition) {
        std::fprintf(stderr, "warning: particle definition '%s' unusable (%s)\n", definitionFile.c_str(),
                     reading.problem.c_str());
        // A limit of 0 also keeps a later restart from turning emission on, so an unusable file
        // gives an empty system instead of a failure.
        def_.maxParticles = 0;
        emitting_ = false;
        return;
    }
    def_ = *reading.definition;
    texture_ = Runtime::current().textures().image(def_.texture);
    // tick never lets the count pass this limit, so the vector does not reallocate while particles
    // are emitted.
    particles_.reserve(static_cast<std::size_t>(def_.maxParticles));
}

void ParticleSystem::restart() {
    particles_.clear();
    emitting_ = def_.maxParticles > 0;
    elapsed_ = 0;
    emitAccumulator_ = 0;
}

// Living particles go on moving and fading until their own end.
void ParticleSystem::stop() { emitting_ = false; }

// Gives an even spread on both sides of the base: base 100 with variance 20 yields values from 80
// to 120.
float ParticleSystem::vary(float base, float variance) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return base + variance * unit(random_);
}

void ParticleSystem::emitOne() {
    Particle p{};
    // Particles live in scene space: they start at the node's current origin and do not follow it
    // afterwards. Nothing is emitted when that origin is at or above the surface.
    Vec2 origin = sceneTransform().apply({0, 0});
    if (origin.y >= def_.surfaceHeight) return;
    p.pos = {vary(origin.x, def_.sourceVariance.x), vary(origin.y, def_.sourceVariance.y)};
    float angle = vary(def_.angle, def_.angleVariance) * std::numbers::pi_v<float> / 180.0f;
    float speed = vary(def_.speed, def_.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The minimum life keeps the divisions below away from zero. Each rate of change spans the
    // whole life: from size 20 to 0 in 2 seconds gives -10 per second.
    p.life = std::max(0.05f, vary(def_.lifetime, def_.lifetimeVariance));
    p.size = std::max(0.0f, vary(def_.startSize, def_.startSizeVariance));
    p.deltaSize = (def_.endSize - p.size) / p.life;
    p.rotation = 0;
    p.spin = vary(def_.spin, def_.spinVariance);
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(vary(def_.startColor[i], def_.startColorVariance[i]), 0.0f, 1.0f);
        p.deltaColor[i] = (def_.endColor[i] - p.color[i]) / p.life;
    }
    particles_.push_back(p);
}

void ParticleSystem::tick(double dtSeconds) {
    auto dt = static_cast<float>(dtSeconds);
    if (emitting_) {
        elapsed_ += dt;
        // A negative duration never ends. In the frame that reaches the duration, the emission
        // below still takes place.
        if (def_.duration >= 0 && elapsed_ >= def_.duration) emitting_ = false;
        // Fractions carry over between frames. At 50 per second and 1/60 second a frame adds about
        // 0.83, so the first emits none and the second reaches 1.67, emits one and keeps 0.67.
        emitAccumulator_ += def_.emissionRate * dt;
        while (emitAccumulator_ >= 1.0f) {
            emitAccumulator_ -= 1.0f;
            // At the limit the unit is spent without a particle, so no burst follows when room
            // appears.
            if (particles_.size() < static_cast<std::size_t>(def_.maxParticles)) emitOne();
        }
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life || p.pos.y >= def_.surfaceHeight) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle is also stepped in this tick.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity + def_.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.spin * dt;
        // Clamping each step keeps rounding from pushing a channel outside 0 to 1, the range
        // drawSelf needs for its byte conversions.
        for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.deltaColor[c] * dt, 0.0f, 1.0f);
        ++i;
    }
}

// The transform is unused because positions are already in scene space; applying it would move the
// particles twice. The node's opacity still scales each particle's alpha.
void ParticleSystem::drawSelf(DrawList& out, const Affine&, float opacity) const {
    if (!texture_) return;
    for (const Particle& p : particles_) {
        float h = p.size / 2;
        // The angle is negated because the corner formula turns counter-clockwise for positive
        // angles, while a positive rotation here turns clockwise.
        float rad = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](float x, float y) { return Vec2{p.pos.x + x * cs - y * sn, p.pos.y + x * sn + y * cs}; };
        Vec2 corners[4] = {corner(-h, -h), corner(h, -h), corner(h, h), corner(-h, h)};
        Color3 c{static_cast<std::uint8_t>(p.color[0] * 255), static_cast<std::uint8_t>(p.color[1] * 255),
                 static_cast<std::uint8_t>(p.color[2] * 255)};
        auto a = static_cast<std::uint8_t>(p.color[3] * opacity * 255);
        out.addQuad(texture_, def_.blend, corners, {0, 1}, {1, 0}, c, a);
    }
}

}  // namespace engine
