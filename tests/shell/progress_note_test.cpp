// The note that tells the grown-up that progress is not being kept: it
// follows what the store says, on top of every scene, without stopping play.
#include <cerrno>

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "platform/store/durable_store.h"
#include "platform/store/memory_store.h"
#include "shell/game_link.h"
#include "shell/progress_note.h"
#include "support/simulated_disk.h"

namespace {

// A store whose keeping can be switched, as a platform's can change (a disk
// that fills, then has room again).
class SwitchableStore : public store::MemoryStore {
public:
    bool keepsChanges() const override { return keeps; }
    bool keeps = true;
};

ProgressNote& noteOf(headless::HeadlessGame& game) {
    engine::Scene* notice = game.runtime().stage().notice();
    EXPECT_NE(notice, nullptr);
    auto* note = dynamic_cast<ProgressNote*>(notice->layer());
    EXPECT_NE(note, nullptr);
    return *note;
}

TEST(ProgressNote, StaysAwayWhileTheStoreKeepsEverything) {
    headless::HeadlessGame game{whiskerbayGame()};
    game.wait(4);
    EXPECT_FALSE(noteOf(game).noteShowing());
    EXPECT_FALSE(noteOf(game).signShowing());
    EXPECT_EQ(noteOf(game).findByName("progressNote"), nullptr) << "its pictures are not even made";
}

TEST(ProgressNote, RisesThenLeavesASignAndPlayGoesOnBeneathIt) {
    SwitchableStore saves;
    saves.keeps = false;
    headless::HeadlessGame game{whiskerbayGame(), {.store = &saves}};
    game.wait(0.5);
    ProgressNote& note = noteOf(game);
    ASSERT_TRUE(note.noteShowing());
    engine::Node* plate = note.findByName("progressNote");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->position(), ProgressNote::kNoteShown);

    // The title screen under the note takes its taps as ever.
    game.wait(2.5);
    EXPECT_EQ(game.sceneClass(), "Home");
    game.tap(848, 320);
    game.wait(1.5);
    EXPECT_NE(game.sceneClass(), "Home");

    game.wait(ProgressNote::kNoteSeconds);
    EXPECT_FALSE(note.noteShowing());
    EXPECT_TRUE(note.signShowing());
    EXPECT_EQ(game.runtime().stage().front(), game.runtime().stage().running()) << "the note never takes input";

    saves.keeps = true;
    game.frames(2);
    EXPECT_FALSE(note.noteShowing());
    EXPECT_FALSE(note.signShowing());

    saves.keeps = false;
    game.frames(2);
    EXPECT_TRUE(note.noteShowing()) << "saving that stops again says so again";
}

// A save that fails (a full disk) shows the note at once; the next save that
// works takes it away.
TEST(ProgressNote, FollowsTheDurableStoreThroughAFailingSave) {
    test::SimulatedDisk disk;
    store::DurableStore saves("store", disk);
    saves.setWarningSink([](const std::string&) {});
    saves.load();
    headless::HeadlessGame game{whiskerbayGame(), {.store = &saves}};
    game.wait(0.5);
    EXPECT_FALSE(noteOf(game).noteShowing());
    disk.failAt(1, ENOSPC);
    saves.setInt("coin", 5);
    game.frames(2);
    EXPECT_TRUE(noteOf(game).noteShowing());
    saves.setInt("coin", 6);
    game.frames(2);
    EXPECT_FALSE(noteOf(game).noteShowing());
}

TEST(ProgressNote, ShowsForAMemoryStoreThatSaysItKeepsNothing) {
    store::MemoryStore saves(store::MemoryStore::Kept::No);
    headless::HeadlessGame game{whiskerbayGame(), {.store = &saves}};
    game.frames(3);
    EXPECT_TRUE(noteOf(game).noteShowing());
}

}  // namespace
