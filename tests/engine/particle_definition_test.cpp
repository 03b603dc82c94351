// The particle definition parser: files it refuses, and the ranges it keeps
// every number of an accepted file in, whatever the file says.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"

using namespace engine;

namespace {

// The texture name is included because a definition without one is refused; the tests can then
// vary the other entries alone.
std::string definition(const std::string& entries) {
    return "<plist><dict><key>textureFileName</key><string>p.png</string>" + entries + "</dict></plist>";
}

std::string entry(const std::string& key, const std::string& number) {
    return "<key>" + key + "</key><real>" + number + "</real>";
}

// The texts fail in different ways: tags left open, no plist around the dict, no texture name, a
// word for a number, and "nan", which no range could hold.
TEST(ParticleDefinition, RefusesFilesThatAreNotDefinitions) {
    for (const std::string& text : {std::string("<plist><dict>"), std::string("<dict></dict>"),
                                    std::string("<plist><dict><key>speed</key><real>1</real></dict></plist>"),
                                    definition(entry("speed", "fast")), definition(entry("speed", "nan"))}) {
        // A fresh string for each text keeps an earlier reason from passing for this one.
        std::string why;
        EXPECT_FALSE(parseParticleDefinition(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

// A number out of range is brought to the nearest limit and the file is still accepted. A null
// `field` stands for gravity.y, which lies inside a nested value that a pointer to a float member
// cannot name.
TEST(ParticleDefinition, KeepsNumbersInTheirRanges) {
    struct Case {
        const char* key;
        const char* number;
        float ParticleDefinition::*field;
        float expected;
    };
    // 1e39 is too large for a float, so it has to be limited before it is narrowed. The limits
    // depend on the key: -1 becomes 0 for a lifespan but stays -1 for a duration, and an angle of
    // -400 is not wrapped.
    const Case cases[] = {
        {"speed", "1e39", &ParticleDefinition::speed, kParticleValueLimit},
        {"gravityy", "-1e300", nullptr, -kParticleValueLimit},
        {"angle", "-400", &ParticleDefinition::angle, -400},
        {"emissionRate", "1e9", &ParticleDefinition::emissionRate, kEmissionRateLimit},
        {"emissionRate", "-3", &ParticleDefinition::emissionRate, 0},
        {"particleLifespan", "-1", &ParticleDefinition::lifetime, 0},
        {"startParticleSize", "-5", &ParticleDefinition::startSize, 0},
        {"finishParticleSize", "-5", &ParticleDefinition::endSize, 0},
        {"startParticleSizeVariance", "-2", &ParticleDefinition::startSizeVariance, 0},
        {"duration", "-1", &ParticleDefinition::duration, -1},
        {"surfaceHeight", "360", &ParticleDefinition::surfaceHeight, 360},
    };
    for (const Case& c : cases) {
        auto d = parseParticleDefinition(definition(entry(c.key, c.number)));
        ASSERT_TRUE(d) << c.key;
        EXPECT_EQ(c.field ? (*d).*(c.field) : d->gravity.y, c.expected) << c.key << " " << c.number;
    }
}

// Colour channels are stored as red, green, blue, alpha and kept from 0 to 1, variances included:
// 2 and 7 become 1, and -1 becomes 0.
TEST(ParticleDefinition, KeepsColoursAndCountsInTheirRanges) {
    auto d = parseParticleDefinition(definition(entry("startColorGreen", "2") + entry("finishColorAlpha", "-1") +
                                                entry("startColorVarianceRed", "7") +
                                                "<key>maxParticles</key><integer>99999999</integer>"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->startColor[1], 1);
    EXPECT_EQ(d->endColor[3], 0);
    EXPECT_EQ(d->startColorVariance[0], 1);
    EXPECT_EQ(d->maxParticles, kParticleLimit);
}

}  // namespace
