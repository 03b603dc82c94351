// The work done ahead in idle frames: each picture, font and particle
// definition of the asset folder, once, the pictures' sizes and the
// definitions kept for the scenes that use them later; files that arrive
// later are found by a later look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/desktop/idle_warm_up.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/sdl_libraries.h"

namespace {

namespace fs = std::filesystem;

class IdleWarmUpTest : public ::testing::Test {
protected:
    IdleWarmUpTest() : libraries(0), folder(fs::temp_directory_path() / ("wb-warm-up-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        for (const char* file : {"p_coin.plist", "p_done.plist", "f_MarkerFelt.ttf", "h_bg.jpg", "c_coin.png"})
            copyFromGame(file);
    }
    ~IdleWarmUpTest() override { fs::remove_all(folder); }
    void copyFromGame(const std::string& file) { fs::copy_file(headless::defaultAssetDir() / file, folder / file); }
    // Steps until a step finds nothing to do.
    void stepUntilIdle() {
        for (int frames = 0; warmUp.step(); ++frames) ASSERT_LT(frames, 100) << "the work never ends";
    }
    // Removes `file`: whatever the game then knows of it was read ahead.
    void remove(const std::string& file) { fs::remove(folder / file); }

    sdl::SdlLibraries libraries;
    fs::path folder;
    sdl::FontCache fonts{folder};
    engine::Runtime runtime{engine::Services{}, folder, {1096, 640}};
    sdl::IdleWarmUp warmUp{folder, fonts, runtime};
};

TEST_F(IdleWarmUpTest, EveryPictureAndDefinitionIsReadAheadAndKept) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    stepUntilIdle();
    EXPECT_FALSE(warmUp.step()) << "nothing is left to do a second time";
    for (const char* file : {"p_coin.plist", "p_done.plist", "h_bg.jpg", "c_coin.png"}) remove(file);
    EXPECT_TRUE(runtime.particleDefinitions().read("p_coin.plist").definition);
    EXPECT_TRUE(runtime.particleDefinitions().read("p_done.plist").definition);
    EXPECT_EQ(runtime.textures().image("h_bg.jpg")->size.width, 1100);
    EXPECT_GT(runtime.textures().image("c_coin.png")->size.width, 0);
}

TEST_F(IdleWarmUpTest, AFileThatArrivesLaterIsFoundByALaterLook) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    stepUntilIdle();
    copyFromGame("p_fish.plist");
    int framesUntilFound = 1;
    while (!warmUp.step()) ASSERT_LT(++framesUntilFound, 200) << "never looked again";
    EXPECT_GT(framesUntilFound, 1) << "the folder is looked at on every idle frame";
    remove("p_fish.plist");
    EXPECT_TRUE(runtime.particleDefinitions().read("p_fish.plist").definition);
}

}  // namespace
