// Kind difficulty: the first attempt at a level is the level table's, each loss
// makes the next attempt kinder up to a bound, a win starts afresh, and the
// count in the save is read safely whatever it holds.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "levels/level_fixture.h"
#include "platform/store/memory_store.h"
#include "scenes/levels/kind_difficulty.h"

using namespace levels_test;
using kind_difficulty::kinder;
using kind_difficulty::kKindestStep;

namespace {

// The tick on which a level short of its goal fails.
int playSeconds(const LevelParams& p) {
    if (p.clockRule == ClockRule::Seconds) return p.secondsLeft;
    float timeValue = 100;
    for (int tick = 1; tick <= 1000; ++tick) {
        timeValue = static_cast<float>(static_cast<double>(timeValue) - p.timeStep);
        if (timeValue == 0) return tick;
        if (timeValue < 0) return -1;  // never exactly 0: the bar rule would never decide
    }
    return -1;
}

bool sameLevel(const LevelParams& a, const LevelParams& b) {
    return a.secondsLeft == b.secondsLeft && a.timeStep == b.timeStep && a.catchStep == b.catchStep &&
           a.swimTimes == b.swimTimes && a.clockRule == b.clockRule;
}

}  // namespace

TEST(KindDifficulty, EachLossIsKinderUpToABound) {
    for (const LevelParams& table : kLevelTable) {
        SCOPED_TRACE(table.number);
        EXPECT_TRUE(sameLevel(kinder(table, 0), table)) << "the first attempt is the table's";
        EXPECT_TRUE(sameLevel(kinder(table, -3), table));
        for (int losses = 1; losses <= kKindestStep; ++losses) {
            const LevelParams before = kinder(table, losses - 1), now = kinder(table, losses);
            ASSERT_GT(playSeconds(now), playSeconds(before)) << losses << " losses: more time";
            EXPECT_LE(catchesToWin(now), catchesToWin(before)) << losses << " losses: never more catches";
            EXPECT_GT(now.catchStep, before.catchStep - 1e-4f);
            EXPECT_EQ(now.swimTimes, table.swimTimes) << "the fish swim as ever";
        }
        EXPECT_TRUE(sameLevel(kinder(table, kKindestStep + 5), kinder(table, kKindestStep))) << "bounded";
        EXPECT_LT(catchesToWin(kinder(table, kKindestStep)), catchesToWin(table));
        EXPECT_LE(playSeconds(kinder(table, kKindestStep)), 2 * playSeconds(table));
    }
}

TEST(KindDifficulty, LevelOnesBarRuleStillDecides) {
    // The bar rule wins on a goal of exactly 100 and loses on a time bar of
    // exactly 0, so every kinder step must still land on both.
    for (int losses = 0; losses <= kKindestStep; ++losses) {
        const LevelParams p = kinder(kLevelTable[0], losses);
        EXPECT_GT(playSeconds(p), 0) << losses;
        float score = 0;
        for (int i = 0; i < catchesToWin(p); ++i) score += p.catchStep;
        EXPECT_EQ(score, 100) << losses;
    }
}

TEST(KindDifficulty, LossesInTheSaveAreReadWithinTheirRange) {
    store::MemoryStore saves;
    EXPECT_EQ(kind_difficulty::losses(saves, 4), 0) << "an old save has no count";
    const struct {
        int stored, read;
    } cases[] = {{-7, 0}, {0, 0}, {2, 2}, {kKindestStep, kKindestStep}, {99, kKindestStep}, {INT32_MIN, 0}};
    for (auto c : cases) {
        saves.setInt(kind_difficulty::lossesKey(4), c.stored);
        EXPECT_EQ(kind_difficulty::losses(saves, 4), c.read) << c.stored;
    }
    saves.setInt("losses4", kKindestStep);
    kind_difficulty::noteLoss(saves, 4);
    EXPECT_EQ(saves.getInt("losses4"), kKindestStep) << "no count beyond the kindest step";
    EXPECT_EQ(kind_difficulty::losses(saves, 5), 0) << "one count a level";
    kind_difficulty::noteWin(saves, 4);
    EXPECT_EQ(saves.getInt("losses4", -1), 0);
}

namespace {

// Plays level n in `f` until its clock ends it short of the goal, catching
// `catches` fish first; returns the tick it failed on and the goal bar after
// the first catch.
struct Attempt {
    double failedAt = 0;
    float firstCatchFills = 0;
};

Attempt loseWith(LevelFixture& f, int catches) {
    Attempt a;
    f.parkAllFish();
    for (int i = 0; i < catches; ++i) {
        f.quickCatch();
        if (i == 0) a.firstCatchFills = f.bar("scoreBar")->percent();
    }
    const int losses = f.count("m_failure.mp3");
    while (f.count("m_failure.mp3") == losses && f.sceneTime() < 400) f.game.frames(1);
    a.failedAt = f.sceneTime();
    return a;
}

void replay(LevelFixture& f, int level) {
    f.game.wait(2.4);
    f.game.tap(628, 280);  // the popup's replay button: the new attempt starts under the fade
    f.openedAt = f.game.runtime().time();
    f.game.wait(1.1);
    ASSERT_EQ(f.game.sceneClass(), "Play" + std::to_string(level + 1));
    f.sizeNodes();
}

}  // namespace

TEST(KindDifficulty, EachReplayAfterALossPlaysKinderAndAWinStartsAfresh) {
    // Through the game as played: the first attempt's clock and catch step are
    // the table's, each replay after a loss follows kinder(), and a win resets.
    for (int level : {1, 2, 9}) {
        SCOPED_TRACE(level);
        const LevelParams& table = kLevelTable[level - 1];
        LevelFixture f;
        f.openLevel(level);
        for (int losses = 0; losses <= kKindestStep + 1; ++losses) {
            const LevelParams expected = kinder(table, losses);
            const Attempt a = loseWith(f, 1);
            EXPECT_NEAR(a.failedAt, playSeconds(expected), 1e-6) << losses << " losses";
            EXPECT_NEAR(a.firstCatchFills, expected.catchStep, 1e-4) << losses << " losses";
            EXPECT_EQ(f.game.store().getInt(kind_difficulty::lossesKey(level)), std::min(losses + 1, kKindestStep));
            replay(f, level);
        }
        // Won at the kindest step: the next attempt is the table's again.
        f.parkAllFish();
        for (int i = 0; i < catchesToWin(kinder(table, kKindestStep)); ++i) f.quickCatch();
        f.game.wait(1.0);
        ASSERT_TRUE(f.node("winPopup")->visible());
        EXPECT_EQ(f.game.store().getInt(kind_difficulty::lossesKey(level), -1), 0);
        replay(f, level);
        const Attempt fresh = loseWith(f, 1);
        EXPECT_NEAR(fresh.failedAt, playSeconds(table), 1e-6);
        EXPECT_NEAR(fresh.firstCatchFills, table.catchStep, 1e-4);
    }
}

TEST(KindDifficulty, LeavingALevelIsNoLoss) {
    LevelFixture f;
    f.openLevel(3);
    f.game.wait(20);
    f.game.back();
    f.game.wait(1.1);
    EXPECT_EQ(f.game.store().getInt(kind_difficulty::lossesKey(3), -1), -1);
}
