// The reading rules every store shares, shown on the in-memory store: absent
// keys give the caller's default, a key keeps its last value of either type.
#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace {

TEST(MemoryStore, ReadsFollowTheLastWrite) {
    store::MemoryStore store;
    EXPECT_EQ(store.getInt("gameMode", 1), 1);
    EXPECT_TRUE(store.getBool("Video_Watched", true));

    store.setInt("coin", 0);
    EXPECT_EQ(store.getInt("coin", 9), 0);  // a stored 0 is not an absent key
    EXPECT_FALSE(store.getBool("coin", true));

    store.setBool("coin", true);
    EXPECT_EQ(store.getInt("coin"), 1);
    store.setInt("coin", -3);
    EXPECT_TRUE(store.getBool("coin"));
    EXPECT_EQ(store.intValues(), (std::map<std::string, int>{{"coin", -3}}));
    EXPECT_TRUE(store.boolValues().empty());
}

}  // namespace
