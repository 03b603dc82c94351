// A headless runtime with a small asset folder made by the test itself, for
// the toolkit's tests: images whose headers give chosen sizes and a particle
// definition that really emits, so no test depends on the game's own assets.
// Time is counted in frames from the moment the test's scene was started.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/particles.h"
#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "support/blank_scene.h"

namespace testing_support {

// Writes the chunks of a PNG without its pixels (signature, IHDR, IEND): enough
// for its size to be read and for the file to count as whole.
inline void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    unsigned char head[45] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const unsigned char end[8] = {0, 0, 0, 0, 'I', 'E', 'N', 'D'};
    std::copy(end, end + 8, head + 33);
    for (int i = 0; i < 4; ++i) {
        head[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        head[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

// The folder lives for the whole test run and is removed at exit.
class TestAssets {
public:
    static const std::filesystem::path& dir() {
        static TestAssets assets;
        return assets.dir_;
    }
    // Image sizes the folder provides.
    static const std::map<std::string, engine::Size>& images() {
        static const std::map<std::string, engine::Size> sizes = {
            {"c_cat_body.png", {320, 400}},     {"c_cat_head.png", {300, 260}},     {"c_eyes_green.png", {120, 50}},
            {"c_eyes_bunta.png", {122, 52}},    {"c_cat_eyeOpen.png", {124, 54}},   {"c_cat_eyeClose.png", {126, 20}},
            {"c_cat_mouth.png", {60, 30}},      {"c_cat_nose.png", {20, 14}},       {"c_cat_eyebrows.png", {130, 24}},
            {"c_cat_ear.png", {90, 80}},        {"c_cat_tail.png", {140, 60}},      {"c_cat_arm_left.png", {50, 110}},
            {"c_cat_arm_right.png", {52, 112}}, {"c_cat_leg_right.png", {54, 100}}, {"c_cat_leg_left.png", {56, 102}},
            {"t_small.png", {40, 30}},          {"t_large.png", {200, 120}},        {"c_note_1.png", {30, 30}},
        };
        return sizes;
    }
    // A definition that emits until stopped.
    static constexpr const char* particles = "p_test.plist";

private:
    TestAssets() {
        dir_ = std::filesystem::temp_directory_path() / ("wb-toolkit-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        for (const auto& [name, size] : images())
            writePngHeader(dir_ / name, static_cast<std::uint32_t>(size.width),
                           static_cast<std::uint32_t>(size.height));
        std::ofstream(dir_ / particles) << "<plist><dict>"
                                           "<key>textureFileName</key><string>t_small.png</string>"
                                           "<key>maxParticles</key><integer>20</integer>"
                                           "<key>emissionRate</key><real>30</real>"
                                           "</dict></plist>";
    }
    ~TestAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path dir_;
};

inline headless::HeadlessGame::Options withTestAssets() {
    headless::HeadlessGame::Options o = unlaunched();
    o.assetDir = TestAssets::dir();
    return o;
}

class ToolkitScene : public ::testing::Test {
protected:
    ToolkitScene() : game(whiskerbayGame(), withTestAssets()) {}

    // Runs a new scene of layer class L and starts counting time from now.
    template <class L = BlankLayer>
    L* start() {
        engine::stage().runFirst(engine::makeScene<L>());
        origin = game.runtime().frameNumber();
        return static_cast<L*>(engine::stage().running()->layer());
    }
    engine::Layer* layer() { return engine::stage().running()->layer(); }

    // Advances to `seconds` after start(), in whole frames.
    void at(double seconds) {
        auto target = origin + static_cast<std::uint64_t>(std::llround(seconds * 60));
        auto now = game.runtime().frameNumber();
        if (target > now) game.frames(static_cast<int>(target - now));
    }
    std::uint64_t framesSinceStart() { return game.runtime().frameNumber() - origin; }

    engine::ParticleSystem* addParticles() {
        auto* p = layer()->addChild(engine::ParticleSystem::make(TestAssets::particles));
        p->stop();
        return p;
    }

    headless::HeadlessGame game;
    std::uint64_t origin = 0;
};

}  // namespace testing_support
