// The grown-up gate in front of every link out of the game: nothing opens
// until the number shown in words is typed and the tick tapped; the close
// button, the back key and any one mistake close it with nothing opened; keys
// move after every press; random touches and a child counting what it sees
// never pass it; switched off, links open at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bridge/private_message.h"
#include "bridge/store_links.h"
#include "engine/text_label.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "shell/number_words.h"
#include "shell/parental_gate.h"
#include "support/blank_scene.h"

namespace {

using Strings = std::vector<std::string>;

std::string ownPage() { return bridge::ownPageLink(); }

// Drives the gate over a plain scene: a request goes in through privateMessage, the gate is found
// through ParentalGate::showing(), and the outcome is read from game.urls().opened. The helpers
// are public because the table of ways to close the gate calls them through a Gate&, which
// protected access would not allow from a derived test.
class Gate : public testing_support::BlankScene {
public:
    Gate() : BlankScene(whiskerbayGame()) {}
    using BlankScene::game;
    // Asks for a link and lets the gate come up on the next frame.
    ParentalGate* ask(const std::string& word = "rateUs") {
        privateMessage(word);
        game.frames(1);
        // Null when no gate is up, so tests assert on the result before they use it.
        return ParentalGate::showing();
    }
    // Taps key k where it stands and lets the frame run, in which the keys move.
    void tapKey(const ParentalGate& gate, int k) {
        // Read anew for each tap: after a press the keys move, and a position kept from before may
        // belong to another key.
        engine::Vec2 p = gate.keyPosition(k);
        game.tap(p.x, p.y);
        game.frames(1);
    }
    // Key indexes 0 to 9 are the digits themselves, so '7' - '0' taps key 7. It holds on to one
    // gate throughout, so every digit but the last must leave that gate open.
    void typeDigits(const ParentalGate& gate, const std::string& digits) {
        for (char c : digits) tapKey(gate, c - '0');
    }
    // Types the digits and then the tick on whatever gate is in front, for as
    // long as one is: a wrong digit closes the gate it was typed on.
    void typeWhileShowing(const std::string& digits) {
        for (char c : digits) {
            // Asked before every digit because tapKey runs a frame, and a gate closed by the digit
            // before may be gone by now.
            if (!ParentalGate::showing()) return;
            tapKey(*ParentalGate::showing(), c - '0');
        }
        if (ParentalGate::showing()) tapKey(*ParentalGate::showing(), ParentalGate::kTick);
    }
    // Takes the number from the gate and not from the words on screen, so it works for whatever
    // number was drawn: for 312584 it taps 3, 1, 2, 5, 8, 4 and then the tick.
    void answer(const ParentalGate& gate) {
        typeDigits(gate, std::to_string(gate.answer()));
        tapKey(gate, ParentalGate::kTick);
    }
    // A missing node and a node that is not a label both give an empty string, because
    // dynamic_cast turns either into null. A wrong name therefore fails the comparison and does
    // not crash the test.
    std::string text(const char* name) {
        auto* label = dynamic_cast<engine::TextLabel*>(game.node(name));
        return label ? label->text() : "";
    }
    // Names the scenes from the bottom up, so the one in front comes last.
    Strings stack() {
        Strings names;
        for (engine::Scene* s : engine::stage().stack()) names.push_back(s->className());
        return names;
    }
};

TEST(NumberWords, WritesNumbersAsAGrownUpReadsThem) {
    // The rows cover the joins between parts: 105 takes an "and" inside the hundreds, 100100 takes
    // a comma because its lower part has hundreds, and 20007 takes "and" in place of the comma
    // because it has none.
    const std::pair<int, const char*> cases[] = {
        {0, "zero"},
        {7, "seven"},
        {13, "thirteen"},
        {40, "forty"},
        {84, "eighty-four"},
        {100, "one hundred"},
        {105, "one hundred and five"},
        {999, "nine hundred and ninety-nine"},
        {312584, "three hundred and twelve thousand, five hundred and eighty-four"},
        {100100, "one hundred thousand, one hundred"},
        {20007, "twenty thousand and seven"},
    };
    for (auto [n, words] : cases) EXPECT_EQ(number_words::inWords(n), words) << n;
}

TEST_F(Gate, EveryLinkWordShowsTheGateAndOpensOnlyOnceTheNumberIsTypedAndTicked) {
    const std::vector<std::pair<std::string, std::string>> links{{"rateUs", ownPage()},
                                                                 {"moreGames", bridge::developerPageLink()},
                                                                 {"icon1", bridge::promoPageLink(1)},
                                                                 {"icon4", bridge::promoPageLink(4)}};
    for (const auto& [word, link] : links) {
        ParentalGate* gate = ask(word);
        ASSERT_TRUE(gate) << word;
        EXPECT_EQ(stack(), (Strings{"BlankLayer", "ParentalGate"}));
        const std::string digits = std::to_string(gate->answer());
        ASSERT_EQ(digits.size(), static_cast<std::size_t>(ParentalGate::kDigits));
        // The words are split over two labels; joined by one space they must give back the whole
        // number.
        EXPECT_EQ(text("gateWords1") + " " + text("gateWords2"), number_words::inWords(gate->answer()));
        EXPECT_EQ(text("gateTyped"), "_ _ _ _ _ _");
        typeDigits(*gate, digits.substr(0, 2));
        // For 312584 the label now reads "3 1 _ _ _ _".
        EXPECT_EQ(text("gateTyped"), digits.substr(0, 1) + " " + digits.substr(1, 1) + " _ _ _ _");
        typeDigits(*gate, digits.substr(2));
        // A full second gives a link that opened late, without the tick, time to show up.
        game.wait(1);
        EXPECT_TRUE(game.urls().opened.empty()) << "the digits alone open nothing";
        tapKey(*gate, ParentalGate::kTick);
        EXPECT_EQ(game.urls().opened, Strings{link});
        game.frames(1);
        EXPECT_EQ(stack(), Strings{"BlankLayer"});
        // Emptied so that the next word is checked against its own link alone. The bridge words
        // are left to gather, since the check after the loop wants all four in order.
        game.urls().opened.clear();
    }
    EXPECT_EQ(game.bridgeWords(), (Strings{"rateUs", "moreGames", "icon1", "icon4"}));
}

TEST_F(Gate, EachMistakeTheCloseButtonAndTheBackKeyCloseItWithNothingOpened) {
    // One more than the right digit, with 9 wrapping round to 0, so the result is a digit key and
    // never the right one. For 312584, place 0 gives 4 and place 5 gives 5.
    auto wrongDigit = [](const ParentalGate& g, std::size_t place) {
        return (std::to_string(g.answer())[place] - '0' + 1) % 10;
    };
    struct Way {
        const char* label;
        std::function<void(Gate&, ParentalGate&)> close;
    };
    const std::vector<Way> ways{
        {"close button",
         [](Gate& t, ParentalGate&) { t.game.tap(ParentalGate::kClosePosition.x, ParentalGate::kClosePosition.y); }},
        {"back key", [](Gate& t, ParentalGate&) { t.game.back(); }},
        {"a wrong first digit", [&](Gate& t, ParentalGate& g) { t.tapKey(g, wrongDigit(g, 0)); }},
        {"a wrong last digit",
         [&](Gate& t, ParentalGate& g) {
             // The first five digits are right, so the gate is still open and the last digit is
             // the only mistake.
             const std::string digits = std::to_string(g.answer());
             t.typeDigits(g, digits.substr(0, 5));
             t.tapKey(g, wrongDigit(g, 5));
         }},
        {"the tick before the last digit",
         [](Gate& t, ParentalGate& g) {
             t.typeDigits(g, std::to_string(g.answer()).substr(0, 5));
             t.tapKey(g, ParentalGate::kTick);
         }},
        {"a seventh digit",
         [](Gate& t, ParentalGate& g) {
             // All six digits are right here; the extra 0 in place of the tick is the one mistake.
             t.typeDigits(g, std::to_string(g.answer()));
             t.tapKey(g, 0);
         }},
        {"a touch beside the keys", [](Gate& t, ParentalGate&) { t.game.tap(100, 100); }},
    };
    for (const Way& way : ways) {
        ParentalGate* gate = ask();
        ASSERT_TRUE(gate) << way.label;
        way.close(*this, *gate);
        // A bare tap runs no frame of its own, so this one lets the closing take effect before the
        // stack is read.
        game.frames(1);
        EXPECT_EQ(stack(), Strings{"BlankLayer"}) << way.label;
        EXPECT_TRUE(game.urls().opened.empty()) << way.label;
    }
}

TEST_F(Gate, TheKeysMoveAfterEveryPressAndStayClearOfEachOtherAndTheCloseButton) {
    ParentalGate* gate = ask();
    ASSERT_TRUE(gate);
    const std::string digits = std::to_string(gate->answer());
    int moved = 0;
    // Typing the right digits keeps the same gate open through six presses, and without the tick
    // it never finishes.
    for (char c : digits) {
        std::vector<engine::Vec2> before;
        for (int k = 0; k < ParentalGate::kKeyCount; ++k) {
            const engine::Vec2 p = gate->keyPosition(k);
            // Each key is compared with those already in the list and added only afterwards, so
            // every pair is measured once and no key is measured against itself.
            for (engine::Vec2 q : before) EXPECT_GT((p - q).length(), 100) << "keys apart";
            EXPECT_GT((p - ParentalGate::kClosePosition).length(), 150) << "clear of the close button";
            before.push_back(p);
        }
        tapKey(*gate, c - '0');
        int changed = 0;
        // Each comparison adds 1 for a key that is no longer where it stood before the press. The
        // press counts as a move when at least half the keys, rounded down, have changed place.
        for (int k = 0; k < ParentalGate::kKeyCount; ++k) changed += gate->keyPosition(k) != before[k];
        moved += changed >= ParentalGate::kKeyCount / 2;
    }
    // With six digits, five such presses are enough: a random rearrangement may now and then leave
    // many keys where they were.
    EXPECT_GE(moved, ParentalGate::kDigits - 1) << "most keys in new places after nearly every press";
}

TEST_F(Gate, ShowsADifferentSixDigitNumberEachTime) {
    std::vector<int> seen;
    for (int frame = 0; frame < 50; ++frame) {
        ParentalGate* gate = ask();
        ASSERT_TRUE(gate);
        EXPECT_GE(gate->answer(), 100100);
        EXPECT_LE(gate->answer(), 999999);
        seen.push_back(gate->answer());
        // Closes the gate without opening a link, so the next request starts with none showing.
        gate->fail();
        game.frames(1);
    }
    std::sort(seen.begin(), seen.end());
    // std::unique drops only neighbouring repeats, hence the sort. Its result marks the end of the
    // distinct numbers, so the difference is their count; more than 45 of 50 leaves room for a few
    // chance repeats.
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 45);
}

TEST_F(Gate, TwoRequestsInARowGetAGateEachAndOpenTwice) {
    privateMessage("rateUs");
    // Sent before any frame has run, so both requests are waiting when the gates come up.
    privateMessage("rateUs");
    game.frames(1);
    EXPECT_EQ(stack(), (Strings{"BlankLayer", "ParentalGate", "ParentalGate"}));
    ASSERT_TRUE(game.passGate());
    game.frames(1);
    // Looked up only after a frame, when the first gate has gone and the one beneath it is in
    // front.
    ParentalGate* second = ParentalGate::showing();
    ASSERT_TRUE(second);
    answer(*second);
    game.frames(1);
    EXPECT_EQ(game.urls().opened, (Strings{ownPage(), ownPage()}));
    EXPECT_FALSE(game.passGate()) << "no gate left to pass";
}

TEST_F(Gate, SwitchedOffLinksOpenAtOnceWithoutAGate) {
    game.gate().setEnabled(false);
    privateMessage("rateUs");
    // Checked before any frame runs: with the gate off, the link opens within the call itself.
    EXPECT_EQ(game.urls().opened, Strings{ownPage()});
    game.frames(1);
    EXPECT_EQ(stack(), Strings{"BlankLayer"});
}

// A child who cannot read the number answers with something it can count on
// the screen: the keys, the blanks to fill, the words of the number.
TEST_F(Gate, AChildAnsweringWithWhatItCountsOnScreenDoesNotPass) {
    int gates = 0;
    for (int round = 0; round < 300; ++round)
        for (int what = 0; what < 3; ++what) {
            ParentalGate* gate = ask();
            ASSERT_TRUE(gate);
            const std::string words = text("gateWords1") + " " + text("gateWords2");
            // The words are counted as spaces plus one, so a hyphenated pair is one word: "three
            // hundred and twelve thousand, five hundred and eighty-four" has 8 spaces and counts
            // as 9.
            const int counted = what == 0   ? ParentalGate::kKeyCount
                                : what == 1 ? ParentalGate::kDigits
                                            : static_cast<int>(std::count(words.begin(), words.end(), ' ')) + 1;
            // A count such as 6 is typed as a single digit and then the tick, so even a lucky
            // match with the first digit leaves the number unfinished.
            typeWhileShowing(std::to_string(counted));
            game.frames(1);
            ++gates;
            // A gate that outlasted the attempt would stay on the stack beneath the next one, so
            // it is closed here.
            if (ParentalGate::showing()) {
                ParentalGate::showing()->fail();
                game.frames(1);
            }
        }
    EXPECT_EQ(gates, 900);
    // Multiplying keeps the comparison in whole numbers: with 900 gates it admits at most 8
    // openings, and the next check narrows that to none.
    EXPECT_LT(game.urls().opened.size() * 100, static_cast<std::size_t>(gates)) << "fewer than 1 gate in 100";
    EXPECT_TRUE(game.urls().opened.empty());
}

// Random play on the gate: 300 000 touches on each of three seeds, asking for
// the link again whenever the gate has closed. Three kinds of child: taps
// anywhere on the screen; taps on the keys only, wherever they stand; and a
// mix of long presses, drags and several taps within one frame. None opens it.
enum class Monkey { Anywhere, KeysOnly, Mixed };

class GateMonkey : public Gate, public ::testing::WithParamInterface<std::tuple<Monkey, unsigned>> {};

TEST_P(GateMonkey, ThreeHundredThousandRandomTouchesNeverPassIt) {
    const auto [kind, seed] = GetParam();
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, 1096), y(0, 640);
    std::uniform_int_distribution<int> key(0, ParentalGate::kKeyCount - 1), holdFrames(0, 90), taps(1, 4), what(0, 3);
    int gates = 0, furthest = 0;
    ParentalGate* gate = nullptr;
    // The loop has no step of its own because a mixed turn can count up to four touches; the total
    // may therefore end slightly over 300000.
    for (int touch = 0; touch < 300000;) {
        // Fetched again every turn, since the frame that ended the last one may have taken the
        // gate away.
        if (!(gate = ParentalGate::showing())) {
            ASSERT_TRUE(gate = ask()) << "touch " << touch;
            ++gates;
        }
        switch (kind) {
        case Monkey::Anywhere:
            game.tap(x(random), y(random));
            ++touch;
            break;
        case Monkey::KeysOnly: {
            const engine::Vec2 p = gate->keyPosition(key(random));
            game.tap(p.x, p.y);
            ++touch;
            break;
        }
        case Monkey::Mixed:
            // The four values are equally likely: 0 is a long press, 1 a drag, 2 taps on keys and
            // 3 taps anywhere. The long press lifts at a newly drawn point, not where it went
            // down.
            if (const int w = what(random); w == 0) {  // a long press
                game.down(x(random), y(random));
                game.frames(holdFrames(random));
                game.up(x(random), y(random));
                ++touch;
            } else if (w == 1) {  // a drag over the keypad
                // Both ends are fixed before the finger goes down, so keys that move meanwhile do
                // not bend the path. It advances by quarters: from 100 to 300 it passes 150, 200
                // and 250.
                const engine::Vec2 from = gate->keyPosition(key(random)), to = gate->keyPosition(key(random));
                game.down(from.x, from.y);
                for (int step = 1; step <= 4; ++step) {
                    game.frames(1);
                    game.move(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
                }
                game.up(to.x, to.y);
                ++touch;
            } else {  // several taps in one frame, on keys or anywhere
                for (int n = taps(random); n > 0; --n, ++touch) {
                    const engine::Vec2 p = w == 2 ? gate->keyPosition(key(random)) : engine::Vec2{x(random), y(random)};
                    game.tap(p.x, p.y);
                }
            }
            break;
        }
        // The pointer is compared before it is used, because a long press or a drag runs frames in
        // which this gate may have closed.
        if (ParentalGate::showing() == gate) furthest = std::max(furthest, static_cast<int>(gate->typed().size()));
        game.frames(1);
    }
    EXPECT_TRUE(game.urls().opened.empty());
    EXPECT_GT(gates, 30000) << "the child keeps closing the gate and asking again";
    // Reaching three digits proves that the touches do get as far as the number check, so the
    // empty list of links is not just the result of missed keys. Taps anywhere are exempt, as they
    // hit keys too seldom to promise it.
    if (kind != Monkey::Anywhere) EXPECT_GE(furthest, 3) << "random keys did match the first digits now and then";
}

// Three kinds with three seeds make nine runs. The seeds are fixed so that a failing run can be
// repeated with the same draws.
INSTANTIATE_TEST_SUITE_P(Children, GateMonkey,
                         ::testing::Combine(::testing::Values(Monkey::Anywhere, Monkey::KeysOnly, Monkey::Mixed),
                                            ::testing::Values(1u, 2u, 3u)));

// On the title screen the rate button brings the gate up over the paused title.
class GateOverTheTitle : public ::testing::Test {
protected:
    headless::HeadlessGame game{whiskerbayGame()};
};

TEST_F(GateOverTheTitle, TheRateButtonPushesTheGateOverTheTitleWhichStaysPausedBelow) {
    game.wait(3);
    ASSERT_EQ(game.sceneClass(), "Home");
    // Kept so that the scene at the bottom of the stack can be compared with this very object, not
    // merely with its class name.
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
    // The word "promo" comes from the game itself, ahead of the tap; the test never sends it.
    EXPECT_EQ(game.bridgeWords(), (Strings{"promo", "rateUs"}));
}

}  // namespace
