// The level map: where the boat waits and which page shows for every value of
// "level", the sail to the next star that opens that row's level through the
// tiled fade, the ignored touches, and the back key that turns back home.

#include <climits>

#include "menus/menu_driver.h"

namespace {

using Strings = std::vector<std::string>;
using engine::Vec2;

constexpr float kBoatW = 120, kBoatH = 80;

class MapDriver : public menu_test::MenuDriver {
public:
    void openMap(int level) {
        open("Selection1", {{"level", level}});
        size("boatMarker", kBoatW, kBoatH);
    }
    Vec2 at(const std::string& name) { return node(name)->position(); }
    void expectAt(const std::string& name, Vec2 p, const std::string& why) {
        EXPECT_NEAR(at(name).x, p.x, 0.01f) << name << " " << why;
        EXPECT_NEAR(at(name).y, p.y, 0.01f) << name << " " << why;
    }
    bool pageTwoStarsShown() {
        int shownStars = 0;
        for (int k = 1; k <= 7; ++k) shownStars += shown("pageTwoStars[" + std::to_string(k) + "]");
        EXPECT_TRUE(shownStars == 0 || shownStars == 7) << shownStars;
        return shownStars == 7;
    }
};

class Selection1Test : public ::testing::Test, public MapDriver {};

struct MapCase {
    int level = 0;
    Vec2 boat;
    bool pageTwo = false;  // page two at (548, 320) with its stars, at once or after the slide
    bool slides = false;
    Vec2 target;
    const char* opens = nullptr;
};

const MapCase kCases[] = {
    {0, {1028, 300}, false, false, Vec2{898, 380}, "Play2"},
    {1, {898, 380}, false, false, Vec2{748, 460}, "Play3"},
    {2, {748, 460}, false, false, Vec2{598, 520}, "Play4"},
    {3, {598, 520}, false, false, Vec2{428, 470}, "Play5"},
    {4, {428, 470}, false, false, Vec2{293, 380}, "Play6"},
    {5, {293, 380}, false, false, Vec2{213, 270}, "Play7"},
    {6, {213, 270}, false, false, Vec2{68, 250}, "Play8"},
    {7, {998, 420}, true, true, Vec2{898, 380}, "Play9"},
    {8, {898, 380}, true, false, Vec2{748, 460}, "Play10"},
    {9, {748, 460}, true, false, Vec2{598, 520}, "Play10"},
    // Values no play writes count as 0.
    {10, {1028, 300}, false, false, Vec2{898, 380}, "Play2"},
    {-1, {1028, 300}, false, false, Vec2{898, 380}, "Play2"},
    {99, {1028, 300}, false, false, Vec2{898, 380}, "Play2"},
    {INT_MIN, {1028, 300}, false, false, Vec2{898, 380}, "Play2"},
};

TEST_F(Selection1Test, EveryMapValuePlacesTheBoatAndOpensItsRowsLevel) {
    for (const MapCase& c : kCases) {
        const std::string why = "level " + std::to_string(c.level);
        MapDriver d;
        d.openMap(c.level);
        d.expectAt("boatMarker", c.boat, why);
        d.expectAt("handHint", c.boat, why);
        d.expectAt("pageOneBackground", {548, 320}, why);
        EXPECT_EQ(d.at("pageTwoBackground").x == 548, c.pageTwo && !c.slides) << why;
        EXPECT_EQ(d.pageTwoStarsShown(), c.pageTwo && !c.slides) << why;
        if (c.slides) {
            d.game.wait(0.5);
            EXPECT_NEAR(d.at("pageTwoBackground").x, 0, 25) << why;
            EXPECT_FALSE(d.pageTwoStarsShown()) << why;
            d.game.wait(0.55);
        }
        EXPECT_EQ(d.at("pageTwoBackground").x, c.pageTwo ? 548 : -548) << why;
        EXPECT_EQ(d.pageTwoStarsShown(), c.pageTwo) << why;
        d.sounds();

        d.game.tap(c.boat.x, c.boat.y);
        EXPECT_EQ(d.sounds(), Strings{"m_click.mp3"}) << why;
        // Said ahead, so the renderer has the tiled fade's target ready before it.
        EXPECT_EQ(d.game.runtime().stage().expected(), engine::Transition::Kind::TiledFade) << why;
        d.game.wait(0.95);
        EXPECT_EQ(d.game.sceneClass(), "Selection1") << why;
        d.game.wait(0.1);
        // The change is asked for at the end of the sail and made the frame after.
        const engine::Transition* how = d.game.runtime().stage().transition();
        ASSERT_NE(how, nullptr) << why;
        EXPECT_EQ(how->kind, engine::Transition::Kind::TiledFade) << why;
        EXPECT_DOUBLE_EQ(how->seconds, 1.0) << why;
        EXPECT_EQ(d.game.runtime().stage().expected(), engine::Transition::Kind::None) << why;
        EXPECT_EQ(d.game.sceneClass(), c.opens) << why;
        engine::Scene* left = d.game.runtime().stage().outgoing();
        ASSERT_NE(left, nullptr) << why;
        EXPECT_EQ(left->findByName("boatMarker")->position().x, c.target.x) << why;
        EXPECT_EQ(left->findByName("handHint")->position().y, c.target.y) << why;
    }
}

TEST_F(Selection1Test, BuildAsksForTheAdSlotAndLaysOutBothPagesOfStars) {
    const Vec2 stars[7] = {{898, 380}, {748, 460}, {598, 520}, {428, 470}, {293, 380}, {213, 270}, {68, 250}};
    openMap(3);
    EXPECT_EQ(game.bridgeWords(), Strings{"cacheSlot2"});
    for (int k = 1; k <= 7; ++k) {
        const std::string n = std::to_string(k);
        expectAt("pageOneStars[" + n + "]", stars[k - 1], "");
        expectAt("pageTwoStars[" + n + "]", stars[k - 1], "");
        EXPECT_EQ(image("pageOneStars[" + n + "]"), "s1_star_" + n + ".png");
        EXPECT_TRUE(shown("pageOneStars[" + n + "]"));
    }
    EXPECT_EQ(node("boatMarker")->zOrder(), 2);
    EXPECT_EQ(node("pageTwoBackground")->zOrder(), 1);
    // Page one shows its picture as drawn; page two mirrors it, so its islands
    // lie elsewhere (MapPictures checks how the two look on pixels).
    const engine::Color3 one = node("pageOneBackground")->color();
    EXPECT_TRUE(one.r == 255 && one.g == 255 && one.b == 255);
    EXPECT_FALSE(node("pageOneBackground")->flipX());
    EXPECT_TRUE(node("pageTwoBackground")->flipX());
    // The hand rocks over the boat: 4 degrees at 0.2 s, -4 at 0.4 s (one frame has run in open()).
    game.wait(0.2 - 1 / 60.0);
    EXPECT_NEAR(node("handHint")->rotation(), 4, 0.1f);
    game.wait(0.2);
    EXPECT_NEAR(node("handHint")->rotation(), -4, 0.1f);
}

TEST_F(Selection1Test, TouchesOffTheBoatOrDuringTheSailAreIgnored) {
    openMap(2);
    game.tap(748 + kBoatW / 2 + 5, 460);
    game.tap(748, 460 - kBoatH / 2 - 5);
    EXPECT_EQ(sounds(), Strings{});
    game.wait(0.5);
    expectAt("boatMarker", {748, 460}, "after a miss");
    game.tap(748 + kBoatW / 2 - 2, 460 + kBoatH / 2 - 2);  // just inside the box
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    game.wait(0.5);
    const Vec2 mid = at("boatMarker");
    EXPECT_NEAR(mid.x, (748 + 598) / 2.0f, 3);
    game.tap(mid.x, mid.y);
    EXPECT_EQ(sounds(), Strings{});
    game.wait(0.55);
    EXPECT_EQ(game.sceneClass(), "Play4");
    game.wait(1.1);
    EXPECT_EQ(game.sceneClass(), "Play4");
    EXPECT_FALSE(game.runtime().stage().inTransition());
}

TEST_F(Selection1Test, BackKeyDuringTheSailTurnsThePageHomeAndOpensNoLevel) {
    openMap(7);
    game.tap(998, 420);
    game.wait(0.5);
    sounds();
    game.back();
    game.back();
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    game.frames(1);
    const engine::Transition* how = game.runtime().stage().transition();
    ASSERT_NE(how, nullptr);
    EXPECT_EQ(how->kind, engine::Transition::Kind::PageTurn);
    EXPECT_DOUBLE_EQ(how->seconds, 1.0);
    EXPECT_EQ(game.sceneClass(), "Home");
    // The map was cleaned up: its sail, the hand's rocking and the page slide all stopped.
    engine::Scene* left = game.runtime().stage().outgoing();
    ASSERT_NE(left, nullptr);
    for (const char* name : {"boatMarker", "handHint", "pageTwoBackground"})
        EXPECT_EQ(left->findByName(name)->runningActions(), 0u) << name;
    game.wait(2.0);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_FALSE(game.runtime().stage().inTransition());
}

}  // namespace

// What the marks on the stars say for each value of "level": stars 1 to 7 of
// page one are levels 1 to 7, stars 1 and 2 of page two levels 8 and 9 (the
// rest of page two lies past the last level).
TEST(MapMarks, EachStarShowsDoneNextOrLocked) {
    struct Case {
        int level;
        std::string marks;  // levels 1 to 14: d done, n next, l locked
    };
    const Case cases[] = {
        {0, "nlllllllllllll"}, {3, "dddnllllllllll"}, {7, "dddddddnllllll"},
        {8, "ddddddddnlllll"}, {9, "dddddddddlllll"},
    };
    for (const Case& c : cases) {
        MapDriver map;
        map.openMap(c.level);
        std::string marks;
        for (int level = 1; level <= 14; ++level) {
            auto* mark = dynamic_cast<engine::Sprite*>(map.node("fxStarMarks[" + std::to_string(level) + "]"));
            ASSERT_NE(mark, nullptr);
            marks += mark->image() == "s1_done.png" ? 'd' : mark->image() == "s1_current.png" ? 'n' : 'l';
        }
        EXPECT_EQ(marks, c.marks) << "level " << c.level;
        for (int level : {8, 9}) {
            auto* number = dynamic_cast<engine::Sprite*>(map.node("fxStarMarks[" + std::to_string(level) + "].number"));
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->image(), "s1_number_" + std::to_string(level) + ".png");
        }
    }
}
