// The desktop backend's own behaviour that needs no window: the command line,
// store links on the desktop, the house interstitial, the rewarded "video" and
// the remembered full-screen choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/runtime.h"
#include "platform/sdl/desktop/desktop_paths.h"
#include "platform/sdl/desktop/desktop_urls.h"
#include "platform/sdl/desktop/house_ads.h"
#include "platform/sdl/desktop/options.h"
#include "platform/sdl/desktop/reward_video.h"
#include "support/picture_fixture.h"
#include "support/temp_directory.h"

using namespace engine;

namespace {

// An accepted command line gives a result that tests true. A refused one gives a result that tests
// false and puts the reason in error, which is why the checks print it.
TEST(DesktopOptions, ReadsEveryOptionAndRejectsWhatItDoesNotKnow) {
    std::string error;
    auto o = sdl::parseOptions(
        {"--fullscreen", "--window", "800x600", "--store", "/tmp/x", "--mute", "--ads", "--no-parental-gate", "--record",
         "/tmp/session.txt", "--seed", "4294967295", "--capture", "2.5", "/tmp/frame.png"},
        error);
    // Has to be an ASSERT, since the lines below read through o and must not run when parsing
    // failed.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen && o->mute && o->ads && o->noParentalGate);
    EXPECT_EQ(o->recordFile, "/tmp/session.txt");
    // 4294967295 is the largest value 32 unsigned bits can hold. The refused rows below try
    // 4294967296, one more, so the two together pin the upper limit.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_EQ(o->storeFile, "/tmp/x");
    EXPECT_EQ(o->captureSeconds, 2.5);
    EXPECT_EQ(o->captureFile, "/tmp/frame.png");
    // No arguments at all is a valid command line, and what comes back is the set of defaults.
    auto defaults = sdl::parseOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, 1096);
    EXPECT_FALSE(defaults->ads);
    EXPECT_FALSE(defaults->noParentalGate);
    EXPECT_FALSE(defaults->seed);
    EXPECT_FALSE(defaults->captureSeconds);

    // A refused command line and a piece of the message it must give. Only that piece is searched
    // for, so the words around it may change freely.
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // Each row breaks one rule: an unknown name, a missing value, a size lacking its height, a
    // side of zero, text left over after the size, a bare word, a number below or above the range.
    // --capture takes two values, first the seconds and then the file, so "--capture 2" fails on
    // the second one.
    for (const Bad& b : {Bad{{"--frobnicate"}, "unknown option '--frobnicate'"}, Bad{{"--store"}, "--store needs a value"},
                         Bad{{"--window", "800"}, "--window needs a size"}, Bad{{"--window", "0x600"}, "--window needs a size"},
                         Bad{{"--window", "80x60x1"}, "--window needs a size"}, Bad{{"play"}, "unknown option 'play'"},
                         Bad{{"--record"}, "--record needs a value"}, Bad{{"--seed", "-1"}, "--seed needs a whole number"},
                         Bad{{"--seed", "4294967296"}, "--seed needs a whole number"},
                         Bad{{"--capture", "-1", "x.png"}, "--capture needs a number of seconds"},
                         Bad{{"--capture", "2"}, "--capture needs a value"}}) {
        // Emptied for each row, so a message left by the row before cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(sdl::parseOptions(b.args, error)) << b.args[0];
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
}

TEST(DesktopLinks, TheStoreAppLinkBecomesTheStoresWebPageAndOtherLinksStay) {
    // The host macro has to expand to a quoted literal, because it is joined to its neighbours at
    // compile time. The id passes over unchanged.
    EXPECT_EQ(sdl::desktopLink("market://details?id=org.example.game"),
              "https://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=org.example.game");
    // The market search link shows that the scheme alone does not trigger the rewrite, and the
    // http link that an address already on the web keeps its scheme.
    for (const char* same : {"https://" WB_STORE_WEB_HOST_SETTING "/store/apps/developer?id=Someone",
                             "http://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=x", "market://search?q=cats"})
        EXPECT_EQ(sdl::desktopLink(same), same);
}

TEST(DesktopSettings, TheFullScreenChoiceAndTheParentalGateSettingAreKeptBesideTheSave) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("wb-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = sdl::settingsFileBeside(dir / "store");
    EXPECT_EQ(file.parent_path(), dir);
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);  // nothing saved yet
    // The braces fill the first member of DesktopSettings, so this relies on fullscreen being
    // declared first.
    ASSERT_TRUE(sdl::saveSettings(file, {true}));
    EXPECT_TRUE(sdl::loadSettings(file).fullscreen);
    ASSERT_TRUE(sdl::saveSettings(file, {false}));
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);
    // Neither save above named the gate, so what is read here is its default, on.
    EXPECT_TRUE(sdl::loadSettings(file).parentalGate);
    // A grown-up's line turns the gate off, and saving the full-screen choice keeps it.
    std::ofstream(file) << "fullscreen=0\nparental-gate=0\n";
    // The unnamed stream above closes at the end of its own statement, so both lines are in the
    // file before this load.
    sdl::DesktopSettings loaded = sdl::loadSettings(file);
    EXPECT_FALSE(loaded.parentalGate);
    // Changing the loaded copy, not a fresh DesktopSettings, is what carries the gate's off value
    // into the next save.
    loaded.fullscreen = true;
    ASSERT_TRUE(sdl::saveSettings(file, loaded));
    EXPECT_FALSE(sdl::loadSettings(file).parentalGate);
    EXPECT_TRUE(sdl::loadSettings(file).fullscreen);
    std::filesystem::remove_all(dir);
}

// The settings go the save's way: a planted temporary link is never written
// through, the file is its owner's whatever the umask, and a FIFO in its place
// is not waited on.
TEST(DesktopSettings, AreWrittenDurablyAndReadOnlyFromARegularFile) {
    test::TempDirectory dir;
    auto file = sdl::settingsFileBeside(dir.file("store"));
    test::TempDirectory::write(dir.file("victim"), "precious");
    // The link sits at the settings file's name plus ".tmp". A save that opened that name and
    // followed the link would overwrite "precious".
    std::filesystem::create_symlink(dir.file("victim"), file.string() + ".tmp");
    // A umask of 0 takes no permission bits away, so the owner-only mode checked below has to come
    // from the save itself.
    const mode_t oldMask = umask(0);
    ASSERT_TRUE(sdl::saveSettings(file, {true}));
    umask(oldMask);
    EXPECT_EQ(test::TempDirectory::read(dir.file("victim")), "precious");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(sdl::loadSettings(file).fullscreen);

    // mkfifo fails when the name already exists, so the regular file goes first.
    std::filesystem::remove(file);
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that did so would
    // hang here instead of failing.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);
    EXPECT_TRUE(sdl::settingsFileBeside("").empty()) << "no save file, no settings file";
}

// An empty XDG_DATA_HOME is the same as none: the save goes under the home folder.
TEST(DesktopPaths, AnEmptyDataHomeCountsAsUnset) {
    test::TempDirectory home;
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the text getenv pointed to.
    // Afterwards oldHome only tells whether HOME was set at all.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(sdl::defaultStoreFile(), home.path() / ".local/share/whiskerbay/store");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

// Gives the card tests the one picture a house ad needs and a running, empty scene for later
// scenes to be pushed onto.
class DesktopCards : public testing_support::PictureFixture {
protected:
    void SetUp() override {
        writePng("c_store_bg.png", 64, 32, [](int, int) { return testing_support::kBlue; });
        Layer* layer = nullptr;
        stage().runFirst(emptyScene(layer));
    }
    // Taken from the card itself, so the taps follow the close button if it moves.
    static constexpr Vec2 kClose = sdl::Card::kClosePosition;
};

TEST_F(DesktopCards, HouseAdsAreNeverAvailableUnlessSwitchedOn) {
    sdl::HouseAds off(false);
    off.cache("home");
    EXPECT_FALSE(off.isAvailable("home"));
    off.show("home");
    EXPECT_FALSE(off.showing());
}

// Each slot name has its own readiness: cache makes it ready, show uses that up, and the close
// button or the back key ends the showing.
TEST_F(DesktopCards, AHouseAdIsReadyOnceCachedAndShowsUntilClosed) {
    sdl::HouseAds ads(true);
    EXPECT_FALSE(ads.isAvailable("gameover"));
    ads.show("gameover");  // not cached: nothing
    EXPECT_FALSE(ads.showing());
    ads.cache("gameover");
    EXPECT_TRUE(ads.isAvailable("gameover"));
    EXPECT_FALSE(ads.isAvailable("home"));
    ads.show("gameover");
    ASSERT_TRUE(ads.showing());
    EXPECT_FALSE(ads.isAvailable("gameover"));  // used up until cached again
    ads.advance(2.0);
    ads.tap({548, 320});  // not the close button
    EXPECT_TRUE(ads.showing());
    ads.tap(kClose);
    EXPECT_FALSE(ads.showing());
    ads.cache("home");
    ads.show("home");
    ads.back();
    EXPECT_FALSE(ads.showing());
}

TEST_F(DesktopCards, WithoutItsArtTheHouseAdIsNeverReady) {
    // Removed before the ads object is made, so the picture is absent for its whole life.
    std::filesystem::remove(assets / "c_store_bg.png");
    sdl::HouseAds ads(true);
    ads.cache("home");
    EXPECT_FALSE(ads.isAvailable("home"));
}

// Adds nothing to Layer. It exists as a separate type so that holdsLayer can tell the reward scene
// from others.
class RewardLayer : public Layer {};

class RewardVideoService : public DesktopCards {
protected:
    std::vector<std::string> reports;
    std::unique_ptr<sdl::RewardVideo> video;
    void SetUp() override {
        // The base goes first, since the video is handed the stage and should find the first scene
        // already running there.
        DesktopCards::SetUp();
        video = std::make_unique<sdl::RewardVideo>(stage(), &holdsLayer<RewardLayer>, [this](const Value& v) {
            // Anything but a map is recorded as a marker text, so a wrong report shows up in the
            // comparison.
            reports.push_back(v.isMap() ? v.asMap().at("test_response").asString() : "<not a map>");
            return true;
        });
    }
    void pushReward() {
        stage().push(makeScene<RewardLayer>());
        // Runs a frame so the pushed scene is in place before a test looks at the video.
        game->frames(1);
    }
};

TEST_F(RewardVideoService, PlaysWhenTheRewardSceneIsPushedAndReportsAWatchedVideoAtTheEnd) {
    pushReward();
    ASSERT_TRUE(video->showing());
    // Stops 0.1 s short of the end; the 0.2 s step below then passes it by 0.1 s, so the report is
    // tied to the full length.
    video->advance(sdl::RewardVideo::kSeconds - 0.1);
    EXPECT_TRUE(video->showing());
    EXPECT_TRUE(reports.empty());
    video->advance(0.2);
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(reports, std::vector<std::string>{"video_watched"});
    video->advance(10);  // nothing more is reported
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RewardVideoService, ClosingEarlyReportsAClosedVideo) {
    // The second round pushes another reward scene, which also shows that a closed video does not
    // keep the next one from playing.
    for (bool byBackKey : {false, true}) {
        reports.clear();
        pushReward();
        video->advance(1.0);
        if (byBackKey) video->back();
        else video->tap(kClose);
        EXPECT_FALSE(video->showing());
        // Comparing the whole list also proves that no "video_watched" came along with it.
        EXPECT_EQ(reports, std::vector<std::string>{"video_closed"});
    }
}

TEST_F(RewardVideoService, OtherScenesPushedPlayNothing) {
    Layer* l = nullptr;
    stage().push(emptyScene(l));
    game->frames(1);
    EXPECT_FALSE(video->showing());
}

TEST_F(RewardVideoService, TheCountdownShowsTheWholeSecondsLeft) {
    pushReward();
    // picture() hands out a const node while the lookup is made on a non-const one, hence the
    // cast. The label itself is only read.
    auto* countdown = dynamic_cast<const TextLabel*>(const_cast<Node*>(video->picture())->findByName("countdown"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), "Reward in 6");
    // Counting from 6, 2.5 s leave 3.5, shown as 4, so a part second is not cut off. The same
    // pointer is read again, so the label must be updated in place, not replaced.
    video->advance(2.5);
    EXPECT_EQ(countdown->text(), "Reward in 4");
}

}  // namespace
