// What the runtime gives game code when a platform leaves services out: silent
// audio and a store that keeps its values in memory, read back by the rule of
// every store. Before this, a game without a store crashed on its first read.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(RuntimeServices, WithoutAStoreTheGameGetsOneInMemory) {
    Runtime runtime(Services{}, std::filesystem::temp_directory_path(), {800, 600});
    EXPECT_EQ(designSize(), (Size{800, 600}));
    audio().playEffect("m_click.mp3");  // silence, not a crash

    EXPECT_EQ(engine::store().getInt("coin", 7), 7);
    engine::store().setInt("coin", 12);
    engine::store().setBool("Video_Watched", true);
    EXPECT_EQ(engine::store().getInt("coin"), 12);
    EXPECT_TRUE(engine::store().getBool("coin"));
    EXPECT_EQ(engine::store().getInt("Video_Watched"), 1);
    engine::store().setInt("coin", 0);
    EXPECT_FALSE(engine::store().getBool("coin", true));
}

TEST(RuntimeServices, EachRuntimeStartsWithAnEmptyStore) {
    {
        Runtime first(Services{}, std::filesystem::temp_directory_path(), {800, 600});
        engine::store().setInt("level", 3);
    }
    Runtime second(Services{}, std::filesystem::temp_directory_path(), {800, 600});
    EXPECT_EQ(engine::store().getInt("level"), 0);
}

}  // namespace
