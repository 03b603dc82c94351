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

    EXPECT_EQ(store().getInt("coin", 7), 7);
    store().setInt("coin", 12);
    store().setBool("Video_Watched", true);
    EXPECT_EQ(store().getInt("coin"), 12);
    EXPECT_TRUE(store().getBool("coin"));
    EXPECT_EQ(store().getInt("Video_Watched"), 1);
    store().setInt("coin", 0);
    EXPECT_FALSE(store().getBool("coin", true));
}

TEST(RuntimeServices, EachRuntimeStartsWithAnEmptyStore) {
    {
        Runtime first(Services{}, std::filesystem::temp_directory_path(), {800, 600});
        store().setInt("level", 3);
    }
    Runtime second(Services{}, std::filesystem::temp_directory_path(), {800, 600});
    EXPECT_EQ(store().getInt("level"), 0);
}

}  // namespace
