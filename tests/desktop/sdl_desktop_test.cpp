// The desktop backend's own behaviour that needs no window: the command line,
// store links on the desktop and the remembered settings (the house
// interstitial and the rewarded "video" are in desktop_cards_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/sdl/desktop/desktop_paths.h"
#include "platform/sdl/desktop/desktop_urls.h"
#include "platform/sdl/desktop/options.h"
#include "support/temp_directory.h"

namespace {

// Goes from one full command line to an empty one and then to a table of refusals, all sharing one
// error string.
TEST(DesktopOptions, ReadsEveryOptionAndRejectsWhatItDoesNotKnow) {
    std::string error;
    auto o = sdl::parseOptions(
        {"--fullscreen", "--window", "800x600", "--store", "/tmp/x", "--mute", "--ads", "--no-parental-gate",
         "--record", "/tmp/session.txt", "--seed", "4294967295", "--capture", "2.5", "/tmp/frame.png"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen && o->mute && o->ads && o->noParentalGate);
    EXPECT_EQ(o->recordFile, "/tmp/session.txt");
    // 4294967295 is the largest unsigned 32-bit value and must be taken whole; the refusals below
    // try 4294967296, one more, so both sides of the limit are held.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_EQ(o->storeFile, "/tmp/x");
    // Capture takes two values, the seconds and then the picture file. 2.5 has an exact binary
    // form, so plain equality holds.
    EXPECT_EQ(o->captureSeconds, 2.5);
    EXPECT_EQ(o->captureFile, "/tmp/frame.png");
    // No arguments at all is a valid command line: it yields options with their defaults, not a
    // failure.
    auto defaults = sdl::parseOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, 1096);
    EXPECT_FALSE(defaults->ads);
    EXPECT_FALSE(defaults->noParentalGate);
    EXPECT_FALSE(defaults->seed);
    EXPECT_FALSE(defaults->captureSeconds);

    // The text need only occur somewhere in the error, so a message may say more around it.
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // Each entry names Bad because the loop cannot deduce a type from bare braces. The sizes fail
    // for a missing height, a zero width and a third number; capture fails once on its seconds and
    // once on its missing file.
    for (const Bad& b :
         {Bad{{"--frobnicate"}, "unknown option '--frobnicate'"}, Bad{{"--store"}, "--store needs a value"},
          Bad{{"--window", "800"}, "--window needs a size"}, Bad{{"--window", "0x600"}, "--window needs a size"},
          Bad{{"--window", "80x60x1"}, "--window needs a size"}, Bad{{"play"}, "unknown option 'play'"},
          Bad{{"--record"}, "--record needs a value"}, Bad{{"--seed", "-1"}, "--seed needs a whole number"},
          Bad{{"--seed", "4294967296"}, "--seed needs a whole number"},
          Bad{{"--capture", "-1", "x.png"}, "--capture needs a number of seconds"},
          Bad{{"--capture", "2"}, "--capture needs a value"}}) {
        // Without this, a refusal that set no message could pass on the text left by the case
        // before.
        error.clear();
        EXPECT_FALSE(sdl::parseOptions(b.args, error)) << b.args[0];
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
}

TEST(DesktopLinks, TheStoreAppLinkBecomesTheStoresWebPageAndOtherLinksStay) {
    EXPECT_EQ(sdl::desktopLink("market://details?id=org.example.game"),
              "https://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=org.example.game");
    // A web address stays as it is, even with plain http, and the market scheme alone is not
    // enough: a search link has no details page to become.
    for (const char* same : {"https://" WB_STORE_WEB_HOST_SETTING "/store/apps/developer?id=Someone",
                             "http://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=x", "market://search?q=cats"})
        EXPECT_EQ(sdl::desktopLink(same), same);
}

TEST(DesktopSettings, TheFullScreenChoiceAndTheParentalGateSettingAreKeptBesideTheSave) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("wb-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = sdl::settingsFileBeside(dir / "store");
    EXPECT_EQ(file.parent_path(), dir);
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);  // nothing saved yet
    // The braces fill only the first field, fullscreen; the parental gate takes its default, which
    // is checked to be on further down.
    ASSERT_TRUE(sdl::saveSettings(file, {true}));
    EXPECT_TRUE(sdl::loadSettings(file).fullscreen);
    ASSERT_TRUE(sdl::saveSettings(file, {false}));
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);
    EXPECT_TRUE(sdl::loadSettings(file).parentalGate);
    // A grown-up's line turns the gate off, and saving the full-screen choice keeps it.
    std::ofstream(file) << "fullscreen=0\nparental-gate=0\n";
    // Loading first and changing one field carries the gate's value along into the save.
    sdl::DesktopSettings loaded = sdl::loadSettings(file);
    EXPECT_FALSE(loaded.parentalGate);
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
    // The link sits at the temporary's name, so a save that opened it and followed it would
    // overwrite the victim's text.
    std::filesystem::create_symlink(dir.file("victim"), file.string() + ".tmp");
    // A zero umask removes no permission bits, so the owner-only mode checked below must come from
    // the save itself. Under 077, a file created with 0666 would end up 0600 and prove nothing.
    const mode_t oldMask = umask(0);
    ASSERT_TRUE(sdl::saveSettings(file, {true}));
    umask(oldMask);
    EXPECT_EQ(test::TempDirectory::read(dir.file("victim")), "precious");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(sdl::loadSettings(file).fullscreen);

    // The name must be free, since mkfifo fails on an existing path.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes. True was saved just before,
    // so false here is the default.
    EXPECT_FALSE(sdl::loadSettings(file).fullscreen);
    EXPECT_TRUE(sdl::settingsFileBeside("").empty()) << "no save file, no settings file";
}

TEST(DesktopSettings, AFifoWhereTheSettingsOrTheirTemporaryGoIsNeitherWrittenNorReplaced) {
    test::TempDirectory dir;
    auto file = sdl::settingsFileBeside(dir.file("store"));
    for (const std::string fifo : {file.string(), file.string() + ".tmp"}) {
        SCOPED_TRACE(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_FALSE(sdl::saveSettings(file, {true}));
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
        // Clears the settings path for the second round, where only the temporary's name is taken
        // and must make the save fail by itself.
        std::filesystem::remove(fifo);
    }
}

// An empty XDG_DATA_HOME is the same as none: the save goes under the home folder.
TEST(DesktopPaths, AnEmptyDataHomeCountsAsUnset) {
    test::TempDirectory home;
    const char* oldHome = std::getenv("HOME");
    // Copied because getenv points into the environment, which the setenv below may change.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(sdl::defaultStoreFile(), home.path() / ".local/share/whiskerbay/store");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

}  // namespace
