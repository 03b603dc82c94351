// The simulator's script language: output, determinism and bad input.
#include <gtest/gtest.h>

#include <sstream>

#include "bridge/private_message.h"
#include "bridge/store_links.h"
#include "platform/headless/simulator.h"
#include "shell/game_link.h"

namespace {

struct SimRun {
    int status;
    std::string out, err;
};

// Plays a script on a new game of its own, so no store, scene or link carries over from one call
// to the next. The name given to run() is the one that error messages start with, as in
// "script:2:".
SimRun simulate(const std::string& script, unsigned seed = 1) {
    headless::HeadlessGame::Options o;
    o.seed = seed;
    headless::HeadlessGame game(whiskerbayGame(), o);
    std::ostringstream out, err;
    headless::Simulator sim(game, out, err);
    std::istringstream in(script);
    int status = sim.run(in, "script");
    return {status, out.str(), err.str()};
}

TEST(Simulator, DumpAfterTheSplashShowsTheTitleScene) {
    // The splash and its fade take 2.3 s together, so at 2.4 s the title stands alone and no
    // transition is left. The leading remark also shows that such lines are skipped.
    SimRun r = simulate("# the splash lasts 1.5 s, its fade 0.8 s\nwait 2.4\ndump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(R"("t":2.4,"scene":"Home","transition":false,"stack":["Home"])"), std::string::npos) << r.out;
}

TEST(Simulator, SameScriptPrintsTheSameLines) {
    std::string script = "wait 3\nset coin 40\ndump\nwait 5\ndump\n";
    // Two separate games with the same seed must agree on the whole output, which holds the dumps
    // at 3 s and at 8 s.
    EXPECT_EQ(simulate(script, 7).out, simulate(script, 7).out);
}

// The message need only be a part of what is printed, so a row can give just the start of a longer
// one.
struct BadLine {
    const char* script;
    const char* message;
};

class SimulatorErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(SimulatorErrors, NameTheLineAndStopWithStatusTwo) {
    SimRun r = simulate(GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// Several rows sit just past a limit: 360000 seconds at 60 frames a second make the 21600000
// frames allowed, and 4294967296 is one more than a 32-bit unsigned number can hold. The first and
// last rows fail on their second line, which checks the line count, and the last is well formed
// but comes when no gate is up.
INSTANTIATE_TEST_SUITE_P(
    Simulator, SimulatorErrors,
    ::testing::Values(BadLine{"wait 1\njump 3\n", "script:2: unknown command 'jump'"},
                      BadLine{"wait\n", "script:1: 'wait' takes 1 argument"},
                      BadLine{"wait soon\n", "script:1: 'wait' needs a number"},
                      BadLine{"wait -1\n", "script:1: 'wait' needs a number"},
                      BadLine{"wait nan\n", "script:1: 'wait' needs a number"},
                      BadLine{"wait 2147483647\n", "script:1: 'wait' needs a number of seconds from 0 to 360000"},
                      BadLine{"wait 360000.5\n", "script:1: 'wait' needs a number"},
                      BadLine{"frames 21600001\n", "script:1: 'frames' needs a whole number from 0 to 21600000"},
                      BadLine{"tap 10\n", "script:1: 'tap' takes 2 arguments"},
                      BadLine{"tap 10 x\n", "script:1: 'tap' needs two numbers"},
                      BadLine{"frames 2.5\n", "script:1: 'frames' needs a whole number"},
                      BadLine{"set coin many\n", "script:1: 'set' needs an integer"},
                      BadLine{"setbool Video_Watched 2\n", "script:1: 'setbool' needs 0 or 1"},
                      BadLine{"open Nowhere\n", "script:1: no scene class 'Nowhere'"},
                      BadLine{"node nobody\n", "script:1: no node named 'nobody'"},
                      BadLine{"gate open\n", "script:1: 'gate' needs pass, fail, on or off"},
                      BadLine{"seed -1\n", "script:1: 'seed' needs a whole number"},
                      BadLine{"seed 4294967296\n", "script:1: 'seed' needs a whole number"},
                      BadLine{"ads maybe\n", "script:1: 'ads' needs on or off"},
                      BadLine{"backbutton yes\n", "script:1: 'backbutton' needs on or off"},
                      BadLine{"wait 3\ngate pass\n", "script:2: no parental gate is showing"}));

// The title's rate button: the gate shows, nothing opens; `gate fail` closes it
// with nothing opened, `gate pass` opens the link once; `gate off` opens at once.
TEST(Simulator, GatePassFailAndOffDecideWhetherTheLinkOpens) {
    // Three seconds bring the title up, the tap lands on its rate button, and the half second lets
    // the gate appear. With "gate off" put in front, the same steps open the link directly.
    const std::string rate = "wait 3\ntap 988 95\nwait 0.5\n";
    struct Case {
        const char* label;
        std::string script;
        std::string urls;
    };
    const std::string own = "[\"" + bridge::ownPageLink() + "\"]";
    for (const Case& c :
         {Case{"fail", rate + "dump\ngate fail\nwait 0.1\ndump\n", "[]"},
          Case{"pass", rate + "gate pass\nwait 0.1\ndump\n", own}, Case{"off", "gate off\n" + rate + "dump\n", own}}) {
        SimRun r = simulate(c.script);
        ASSERT_EQ(r.status, 0) << c.label << ": " << r.err;
        // Only the last dump counts: the "fail" script also dumps while the gate is still up, and
        // that line has a different stack.
        std::string last = r.out.substr(r.out.rfind("{\"t\""));
        EXPECT_NE(last.find(R"("stack":["Home"])"), std::string::npos) << c.label << ": " << last;
        EXPECT_NE(last.find(R"("bridge":)"), std::string::npos);
        EXPECT_NE(last.find(R"("urls":)" + c.urls), std::string::npos) << c.label << ": " << last;
    }
    // A run that stops at the gate shows the state between asking and answering: the word has
    // reached the bridge, but no link has opened.
    SimRun shown = simulate(rate + "dump\n");
    EXPECT_NE(shown.out.find(R"("stack":["Home","ParentalGate"])"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(R"("bridge":["promo","rateUs"],"urls":[])"), std::string::npos) << shown.out;
}

TEST(Simulator, TheBackButtonIsAskedForAndLeavesTheMapAsTheBackKeyDoes) {
    const std::string map = "wait 2.4\nopen Selection1\nwait 1\n";
    const std::string corner = "tap 34 608\nwait 1.5\ndump\n";
    // The same tap without the button must leave the map in place; otherwise the second run would
    // not prove that the button caused the change.
    EXPECT_NE(simulate(map + corner).out.find(R"("stack":["Selection1"])"), std::string::npos) << "no button yet";
    SimRun r = simulate(map + "backbutton on\n" + corner);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("stack":["Home"])"), std::string::npos) << r.out;
}

TEST(Simulator, StoreCommandsShowInTheDump) {
    SimRun r = simulate("set coin 120\nsetbool Video_Watched 1\ndump\n");
    // The match includes both braces, so the store must hold these two entries and nothing else,
    // with the 1 given to setbool printed as true.
    EXPECT_NE(r.out.find(R"("store":{"coin":120,"Video_Watched":true})"), std::string::npos) << r.out;
}

TEST(Simulator, NodePrintsTheNamedNode) {
    // No time has passed, so the splash is still the running scene. Its background stands at the
    // middle of the 1096 by 640 screen, which is 548, 320.
    SimRun r = simulate("node spritebg\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(R"("name":"spritebg","x":548.0,"y":320.0,"z":1)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("image":"Splash.png")"), std::string::npos) << r.out;
}

TEST(Simulator, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    SimRun r = simulate("set co\xffin 3\ndump\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The byte 0xff can never occur in UTF-8. It is printed as U+FFFD, whose three bytes are EF BF
    // BD, and the letters around it stay as they were.
    EXPECT_NE(r.out.find("\"co\xef\xbf\xbdin\":3"), std::string::npos) << r.out;
}

// `ads on` plays the house ads' rules: a cached placement is ready, and
// showing it uses it up until it is cached again.
TEST(Simulator, AdsOnMakesCachedPlacementsReadyUntilShown) {
    // Built here and not through simulate(), because the test sends bridge words between script
    // lines and reads the calls that reached the ads.
    headless::HeadlessGame game(whiskerbayGame(), headless::HeadlessGame::Options{});
    std::ostringstream out, err;
    headless::Simulator sim(game, out, err);
    std::string error;
    ASSERT_TRUE(sim.runLine("ads on", error)) << error;
    // Drops the calls made up to now, so the list below holds only what the three words cause.
    game.ads().calls.clear();
    privateMessage("cacheSlot3");
    privateMessage("showSlot3");
    privateMessage("showSlot3");
    // The first show finds the placement ready and uses it up. The second finds it gone, so it
    // asks for it to be cached again and shows the home placement instead.
    EXPECT_EQ(game.ads().calls, (std::vector<std::string>{"cache:gameover", "available:gameover", "show:gameover",
                                                          "available:gameover", "cache:gameover", "show:home"}));
    ASSERT_TRUE(sim.runLine("ads off", error)) << error;
    // The second show cached the placement again while ads were on, so it would still count as
    // ready. Clearing it makes the next show depend on what caching does with ads off.
    game.ads().ready.clear();
    game.ads().calls.clear();
    privateMessage("cacheSlot3");
    privateMessage("showSlot3");
    EXPECT_EQ(game.ads().calls,
              (std::vector<std::string>{"cache:gameover", "available:gameover", "cache:gameover", "show:home"}));
}

}  // namespace
