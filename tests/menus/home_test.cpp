// The title screen: the intro of the play button, the title's busy guard,
// rate-us and more games, the music switch kept across scenes, the scrolling
// layers and the fish school's timetable.
#include <algorithm>
#include <cmath>

#include "engine/sprite.h"
#include "menus/menu_driver.h"

namespace {

using Strings = std::vector<std::string>;

class HomeTest : public ::testing::Test, public menu_test::MenuDriver {};

TEST_F(HomeTest, PlayButtonTakesNoTouchUntilItGrowsAndThenOpensTheBoatScene) {
    openHome();
    game.wait(0.9);
    tap("playButton");
    EXPECT_EQ(sounds(), Strings{});
    game.wait(0.3);
    EXPECT_GT(node("playButton")->scaleX(), 0.2f);
    tap("playButton");
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1");
    ASSERT_NE(game.runtime().stage().transition(), nullptr);
    EXPECT_EQ(game.runtime().stage().transition()->kind, engine::Transition::Kind::Fade);
    EXPECT_DOUBLE_EQ(game.runtime().stage().transition()->seconds, 1.0);
}

TEST_F(HomeTest, IntroEndsAtOnePointSevenWithTheNameThenThePlayButtonPulsesAndRocks) {
    openHome();
    game.wait(0.15);
    EXPECT_EQ(sent("promo"), 0);
    game.wait(0.1);
    EXPECT_EQ(sent("promo"), 1);
    game.wait(1.4);  // 1.65 s
    EXPECT_EQ(sounds(), Strings{});
    EXPECT_NEAR(node("playButton")->rotation(), 360 * 0.65 / 0.7, 10);
    game.wait(0.1);  // 1.75 s
    EXPECT_EQ(sounds(), Strings{"h_name.mp3"});
    EXPECT_NEAR(node("playButton")->scaleX(), 1.0f, 0.01f);
    game.wait(0.45);  // half a second into the idle loops: grown to 1.0, rocked to 7 degrees
    EXPECT_NEAR(node("playButton")->scaleX(), 1.0f, 0.01f);
    EXPECT_NEAR(node("playButton")->rotation(), 7, 1);
    game.wait(0.5);
    EXPECT_NEAR(node("playButton")->scaleX(), 0.9f, 0.01f);
    EXPECT_NEAR(node("playButton")->rotation(), -7, 1);
    EXPECT_EQ(sent("promo"), 1);
}

TEST_F(HomeTest, TitleTapPlaysItsNameOnlyWhenTheTitleIsIdle) {
    openHome();
    game.wait(1.0);
    tap("titleButton");  // still in the intro
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    game.wait(0.8);
    sounds();
    tap("titleButton");
    EXPECT_EQ(sounds(), (Strings{"m_click.mp3", "h_name.mp3"}));
    game.wait(1.5);
    tap("titleButton");
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    game.wait(0.2);  // 1.7 s after the first tap: idle again
    tap("titleButton");
    EXPECT_EQ(sounds(), (Strings{"m_click.mp3", "h_name.mp3"}));
}

TEST_F(HomeTest, RateUsAndMoreGamesClickTwiceAndSendOneWordEach) {
    openHome();
    game.wait(2.0);
    sounds();
    for (auto [button, word] : {std::pair{"rateButton", "rateUs"}, std::pair{"moreGamesButton", "moreGames"}}) {
        tap(button);
        EXPECT_EQ(sounds(), (Strings{"m_click.mp3", "m_click.mp3"})) << button;
        EXPECT_EQ(sent(word), 1) << word;
    }
    EXPECT_EQ(game.sceneClass(), "Home");
}

// The build sets the scale 0.7 just after starting the pulse; the pulse started
// from the scale it found when run, so 0.7 never shows once frames advance.
TEST_F(HomeTest, RateUsAndMoreGamesPulseBetweenOneAndOnePointTwoFromTheSecondFrame) {
    openHome();  // frame 1
    const char* buttons[] = {"rateButton", "moreGamesButton"};
    float low[2] = {2, 2}, high[2] = {0, 0};
    for (int frame = 2; frame <= 180; ++frame) {
        game.frames(1);
        for (int b = 0; b < 2; ++b) {
            engine::Node* n = node(buttons[b]);
            EXPECT_GE(n->scaleX(), 1.0f - 1e-6f) << buttons[b] << " at frame " << frame;
            EXPECT_LE(n->scaleX(), 1.2f + 1e-6f) << buttons[b] << " at frame " << frame;
            EXPECT_EQ(n->scaleX(), n->scaleY()) << buttons[b] << " at frame " << frame;
            low[b] = std::min(low[b], n->scaleX());
            high[b] = std::max(high[b], n->scaleX());
        }
    }
    for (int b = 0; b < 2; ++b) {  // and it really pulses, five times in three seconds
        EXPECT_NEAR(low[b], 1.0f, 1e-3) << buttons[b];
        EXPECT_NEAR(high[b], 1.2f, 1e-3) << buttons[b];
    }
}

TEST_F(HomeTest, MusicSwitchIsKeptWhileTheGameRunsAndShownOnTheNextHomeScene) {
    openHome();
    EXPECT_EQ(game.audio().music, "m_bg.mp3");
    EXPECT_FALSE(shown("muteButton"));
    tap("soundButton");
    EXPECT_EQ(getMusicState(), 0);
    EXPECT_EQ(game.audio().music, std::nullopt);
    EXPECT_TRUE(shown("muteButton"));
    EXPECT_FALSE(shown("soundButton"));

    open("Play1");
    game.back();
    game.wait(1.2);
    ASSERT_EQ(game.sceneClass(), "Home");
    sizeHomeButtons();
    EXPECT_TRUE(shown("muteButton"));
    EXPECT_TRUE(shown("soundButton"));  // under the mute item
    EXPECT_EQ(game.audio().music, std::nullopt);

    tap("muteButton");
    EXPECT_EQ(getMusicState(), 1);
    EXPECT_EQ(game.audio().music, "m_bg.mp3");
    EXPECT_FALSE(shown("muteButton"));

    // The music goes on in other scenes and a new home scene starts it again.
    open("Play1");
    EXPECT_EQ(game.audio().music, "m_bg.mp3");
    game.audio().music.reset();
    openHome();
    EXPECT_EQ(game.audio().music, "m_bg.mp3");
}

// The two tiles of each layer stay side by side (about one tile apart) and
// inside their loop's range, so the layer never shows a gap.
TEST_F(HomeTest, ScrollingLayersWrapWithoutAGap) {
    struct Layer {
        const char* front;
        const char* back;
        float left, right, minApart, maxApart;
    };
    const Layer layers[] = {{"backdropFront", "backdropBack", -547, 1643, 1093, 1096},
                            {"farWaterFront", "farWaterBack", -547, 1638, 1086, 1096},
                            {"nearWaterFront", "nearWaterBack", -547, 1638, 1080, 1096}};
    openHome();
    EXPECT_FALSE(dynamic_cast<engine::Sprite*>(node("farWaterFront"))->flipX());
    EXPECT_TRUE(node("farWaterBack")->flipX());
    EXPECT_TRUE(node("nearWaterBack")->flipX());
    for (int step = 0; step < 700; ++step) {
        game.wait(0.1);
        for (const Layer& l : layers) {
            const float a = node(l.front)->position().x, b = node(l.back)->position().x;
            ASSERT_GE(std::min(a, b), l.left - 1) << l.front << " at " << step;
            ASSERT_LE(std::max(a, b), l.right + 1) << l.front << " at " << step;
            // Right at a jump both tiles may stand at one end for a frame.
            if (std::max(a, b) >= l.right - 6 && std::min(a, b) <= l.left + 6) continue;
            ASSERT_GE(std::fabs(a - b), l.minApart) << l.front << " at " << step;
            ASSERT_LE(std::fabs(a - b), l.maxApart) << l.front << " at " << step;
        }
    }
}

TEST_F(HomeTest, ScrollingSpeedsAndTheFrontTilesFirstShortMove) {
    struct Case {
        const char* name;
        double at;
        float x;
    };
    // backdrop 73 units/s from 548; far water about 146; near water about 313.
    const Case cases[] = {{"backdropFront", 10, 548 - 730},     {"backdropBack", 10, 1643 - 730},
                          {"backdropFront", 20, 1642 - 365},    {"farWaterFront", 5, 548 - 730},
                          {"farWaterFront", 10, 1638 - 364},    {"farWaterBack", 5, 1638 - 728.33f},
                          {"nearWaterFront", 3, 548 - 938.57f}, {"nearWaterFront", 5, 1638 - 468.21f},
                          {"nearWaterBack", 3, 1638 - 936.43f}};
    for (const Case& c : cases) {
        menu_test::MenuDriver d;
        d.openHome();
        d.game.wait(c.at);
        EXPECT_NEAR(d.node(c.name)->position().x, c.x, 6) << c.name << " at " << c.at;
        EXPECT_EQ(d.node(c.name)->position().y, 320);
    }
}

TEST_F(HomeTest, BoatRocksAndTheLineSwingsFromItsTopLeftCorner) {
    openHome();
    EXPECT_EQ(node("line")->anchor().x, 0);
    EXPECT_EQ(node("line")->anchor().y, 1);
    game.wait(2.0);
    EXPECT_NEAR(node("boat")->rotation(), 1, 0.05f);
    EXPECT_NEAR(node("line")->rotation(), 10, 0.2f);
    EXPECT_NEAR(node("titleButton")->rotation(), -7, 0.5f);
    game.wait(2.0);
    EXPECT_NEAR(node("boat")->rotation(), -1, 0.05f);
    EXPECT_NEAR(node("line")->rotation(), -10, 0.2f);
}

TEST_F(HomeTest, FishStartOffScreenInAlternatingPicturesWithBubblesInside) {
    const float startX[10] = {-252, -252, -252, -252, 1348, 1348, -252, 1348, 1348, -252};
    openHome();
    for (int i = 0; i < 10; ++i) {
        const std::string fish = "fish[" + std::to_string(i) + "]";
        EXPECT_EQ(image(fish), i % 2 == 0 ? "h_fish_1.png" : "h_fish_2.png") << fish;
        EXPECT_EQ(node(fish)->position().x, startX[i]) << fish;
        EXPECT_EQ(node(fish)->position().y, 320) << fish;
        EXPECT_EQ(node(fish)->zOrder(), 2) << fish;
        engine::Node* bubbles = node("fishBubbles[" + std::to_string(i) + "]");
        ASSERT_NE(bubbles, nullptr);
        EXPECT_EQ(bubbles->parent(), node(fish));
        EXPECT_EQ(bubbles->position().x, 548);
    }
}

// Fish 0 turns 1 s after the first tick and fish 1 after 4 s; each first leg
// takes 10 s and ends at the one height drawn at that tick.
TEST_F(HomeTest, FishSwimTenSecondLegsAtTheFirstTicksHeight) {
    openHome();
    game.wait(0.2 + 1.0 - 0.05);
    EXPECT_FALSE(node("fish[0]")->flipX());
    game.wait(0.1);
    EXPECT_TRUE(node("fish[0]")->flipX());
    EXPECT_EQ(node("fishBubbles[0]")->position().x, 148);
    EXPECT_EQ(node("fishBubbles[0]")->position().y, 40);
    game.wait(2.9);  // 4.15 s
    EXPECT_FALSE(node("fish[1]")->flipX());
    game.wait(0.1);
    EXPECT_TRUE(node("fish[1]")->flipX());
    EXPECT_EQ(node("fishBubbles[1]")->position().x, 98);

    game.wait(11.2 - 4.25 - 0.05);
    EXPECT_LT(node("fish[0]")->position().x, 1348);
    game.wait(0.1);
    const engine::Vec2 fish0 = node("fish[0]")->position();
    EXPECT_EQ(fish0.x, 1348);
    EXPECT_GE(fish0.y, 40);
    EXPECT_LE(fish0.y, 299);
    game.wait(3.0);  // 14.25 s: fish 1's first leg is over
    EXPECT_EQ(node("fish[1]")->position().x, 1348);
    EXPECT_EQ(node("fish[1]")->position().y, fish0.y);
    // Fish 0 waits 10 s at the far side, then turns back and unflips.
    game.wait(10.0);
    EXPECT_FALSE(node("fish[0]")->flipX());
    EXPECT_EQ(node("fishBubbles[0]")->position().x, -22);
}

}  // namespace
