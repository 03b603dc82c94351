// The grown-up gate in front of every link out of the game: nothing opens
// until the shown numbers are tapped in order; the close button, the back key
// and three mistakes close it with nothing opened; a child's random touches
// never pass it; switched off, links open at once.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bridge/private_message.h"
#include "bridge/store_links.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "shell/parental_gate.h"
#include "support/blank_scene.h"

namespace {

using Strings = std::vector<std::string>;

std::string ownPage() { return bridge::ownPageLink(); }

class Gate : public testing_support::BlankScene {
public:
    Gate() : BlankScene(whiskerbayGame()) {}
    using BlankScene::game;
    // Asks for a link and lets the gate come up on the next frame.
    ParentalGate* ask(const std::string& word = "rateUs") {
        privateMessage(word);
        game.frames(1);
        return ParentalGate::showing();
    }
    void tapKey(int n) {
        engine::Vec2 p = ParentalGate::keyPosition(n);
        game.tap(p.x, p.y);
    }
    void tapOrder(const ParentalGate& gate) {
        auto order = gate.order();
        for (int n : order) tapKey(n);
    }
    int wrongKey(const ParentalGate& gate, int place) {
        return gate.order()[place] % 9 + 1;  // the number after the right one
    }
    Strings stack() {
        Strings names;
        for (engine::Scene* s : engine::stage().stack()) names.push_back(s->className());
        return names;
    }
};

TEST_F(Gate, EveryLinkWordShowsTheGateAndOpensOnlyOnceTheNumbersAreTappedInOrder) {
    const std::vector<std::pair<std::string, std::string>> links{{"rateUs", ownPage()},
                                                                 {"moreGames", bridge::developerPageLink()},
                                                                 {"icon1", bridge::promoPageLink(1)},
                                                                 {"icon4", bridge::promoPageLink(4)}};
    for (const auto& [word, link] : links) {
        ParentalGate* gate = ask(word);
        ASSERT_TRUE(gate) << word;
        EXPECT_EQ(stack(), (Strings{"BlankLayer", "ParentalGate"}));
        EXPECT_TRUE(game.urls().opened.empty()) << word;
        auto order = gate->order();
        for (int i = 0; i + 1 < ParentalGate::kSequenceLength; ++i) tapKey(order[i]);
        game.wait(1);
        EXPECT_TRUE(game.urls().opened.empty()) << "three of four numbers open nothing";
        tapKey(order.back());
        EXPECT_EQ(game.urls().opened, Strings{link});
        game.frames(1);
        EXPECT_EQ(stack(), Strings{"BlankLayer"});
        game.urls().opened.clear();
    }
    EXPECT_EQ(game.bridgeWords(), (Strings{"rateUs", "moreGames", "icon1", "icon4"}));
}

TEST_F(Gate, ShowsFourDifferentNumbersFromOneToNine) {
    for (int frame = 0; frame < 50; ++frame) {
        ParentalGate* gate = ask();
        ASSERT_TRUE(gate);
        auto order = gate->order();
        std::sort(order.begin(), order.end());
        EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
        EXPECT_GE(order.front(), 1);
        EXPECT_LE(order.back(), 9);
        gate->fail();
        game.frames(1);
    }
}

TEST_F(Gate, TheCloseButtonTheBackKeyAndTheThirdMistakeCloseItWithNothingOpened) {
    struct Way {
        const char* label;
        std::function<void(Gate&, ParentalGate&)> close;
    };
    const std::vector<Way> ways{
        {"close button",
         [](Gate& t, ParentalGate&) { t.game.tap(ParentalGate::kClosePosition.x, ParentalGate::kClosePosition.y); }},
        {"back key", [](Gate& t, ParentalGate&) { t.game.back(); }},
        {"three wrong keys",
         [](Gate& t, ParentalGate& g) {
             for (int i = 0; i < 3; ++i) t.tapKey(t.wrongKey(g, 0));
         }},
        {"three touches beside the keys",
         [](Gate& t, ParentalGate&) {
             for (int i = 0; i < 3; ++i) t.game.tap(100, 100);
         }},
    };
    for (const Way& way : ways) {
        ParentalGate* gate = ask();
        ASSERT_TRUE(gate) << way.label;
        way.close(*this, *gate);
        game.frames(1);
        EXPECT_EQ(stack(), Strings{"BlankLayer"}) << way.label;
        EXPECT_TRUE(game.urls().opened.empty()) << way.label;
    }
}

TEST_F(Gate, AMistakeStartsTheOrderAgainAndTwoMistakesStillLetAGrownUpThrough) {
    ParentalGate* gate = ask();
    ASSERT_TRUE(gate);
    auto order = gate->order();
    tapKey(order[0]);
    tapKey(order[1]);
    tapKey(order[2]);
    tapKey(wrongKey(*gate, 3));  // first mistake, on the last number
    tapKey(order[3]);            // a right key out of order is the second
    EXPECT_TRUE(game.urls().opened.empty());
    EXPECT_EQ(ParentalGate::showing(), gate);
    tapOrder(*gate);
    EXPECT_EQ(game.urls().opened, Strings{ownPage()});
}

TEST_F(Gate, TwoRequestsInARowGetAGateEachAndOpenTwice) {
    privateMessage("rateUs");
    privateMessage("rateUs");
    game.frames(1);
    EXPECT_EQ(stack(), (Strings{"BlankLayer", "ParentalGate", "ParentalGate"}));
    ASSERT_TRUE(game.passGate());
    game.frames(1);
    ASSERT_TRUE(game.passGate());
    game.frames(1);
    EXPECT_EQ(game.urls().opened, (Strings{ownPage(), ownPage()}));
    EXPECT_FALSE(game.passGate()) << "no gate left to pass";
}

TEST_F(Gate, SwitchedOffLinksOpenAtOnceWithoutAGate) {
    game.gate().setEnabled(false);
    privateMessage("rateUs");
    EXPECT_EQ(game.urls().opened, Strings{ownPage()});
    game.frames(1);
    EXPECT_EQ(stack(), Strings{"BlankLayer"});
}

// A child's random play on the gate alone: touches anywhere, held for up to
// 1.5 s, with moves; whenever the gate has closed the child asks for the link
// again. Ten thousand touches never open it, though they land on the keys, and
// on the right first key, many times.
TEST_F(Gate, TenThousandRandomTouchesNeverPassIt) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> x(0, 1096), y(0, 640);
    std::uniform_int_distribution<int> holdFrames(0, 90), pauseFrames(0, 30), moves(0, 3);
    int gates = 0, firstNumbersMatched = 0;
    for (int touch = 0; touch < 10000; ++touch) {
        if (!ParentalGate::showing()) {
            ASSERT_TRUE(ask()) << "touch " << touch;
            ++gates;
        }
        game.down(x(random), y(random));
        for (int m = moves(random); m > 0; --m) {
            game.frames(holdFrames(random) / 4);
            game.move(x(random), y(random));
        }
        game.frames(holdFrames(random));
        if (engine::Node* tile = game.node("gateTile0"); tile && tile->color().r != 255 && ParentalGate::showing())
            ++firstNumbersMatched;
        game.up(x(random), y(random));
        game.frames(pauseFrames(random));
    }
    EXPECT_TRUE(game.urls().opened.empty());
    EXPECT_GT(gates, 1000) << "the child keeps closing the gate and asking again";
    EXPECT_GT(firstNumbersMatched, 10) << "random touches did hit the right first number";
}

// On the title screen the rate button brings the gate up over the paused title.
class GateOverTheTitle : public ::testing::Test {
protected:
    headless::HeadlessGame game{whiskerbayGame()};
};

TEST_F(GateOverTheTitle, TheRateButtonPushesTheGateOverTheTitleWhichStaysPausedBelow) {
    game.wait(3);
    ASSERT_EQ(game.sceneClass(), "Home");
    engine::Scene* home = engine::stage().running();
    game.tap(988, 95);
    game.wait(0.5);
    ASSERT_TRUE(ParentalGate::showing());
    EXPECT_EQ(engine::stage().stack().front(), home);
    EXPECT_TRUE(game.urls().opened.empty());
    const engine::Vec2 before = home->findByName("rateButton")->position();
    game.wait(2);
    EXPECT_EQ(home->findByName("rateButton")->position(), before);
    EXPECT_TRUE(game.passGate());
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_EQ(game.urls().opened, Strings{ownPage()});
    EXPECT_EQ(game.bridgeWords(), (Strings{"promo", "rateUs"}));
}

}  // namespace
