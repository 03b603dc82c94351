// The boat scene: its one-column list of six designs, the flight onto the boat
// with the sparkle, and its own store rules (effects stopped first, the wrong
// sound, the flying coin beside the bought design).
#include <regex>
#include <string>

#include "engine/particles.h"
#include "preparation/prep_driver.h"

namespace {

// Plays scene Play1 through taps and waits, then reads back what it showed, stored and played.
// GoogleTest builds a new fixture for each test, so the inherited PrepDriver has its own game over
// a fresh in-memory store, which open() fills with the given keys before the scene starts. Flights
// and the incoming coin store take time, so tests wait 1.1 s before they tap the buy button.
// Reading sounds() also empties the record, so a bare call drops earlier effects and the next call
// reports just the step under test.
class BoatSceneTest : public ::testing::Test, public prep_test::PrepDriver {
protected:
    // Designs and tags are counted from 1 as the list shows them.
    static std::string design(int n) { return "designButtons[" + std::to_string(n) + "]"; }
    // Designs 1 and 2 are free and have no tag, so tag m belongs to design m + 2: tag 1 hangs on
    // design 3 and tag 4 on design 6.
    static std::string tag(int m) { return "priceTags[" + std::to_string(m) + "]"; }
    void openStoreFor(int n) {
        tap("listButton");
        tap(design(n));
        game.wait(1.1);
    }
};

TEST_F(BoatSceneTest, AFirstRunShowsSixDesignsWithTagsOnTheFourLockedOnes) {
    open("Play1");
    EXPECT_EQ(game.bridgeWords(), std::vector<std::string>{"cacheSlot3"});
    EXPECT_EQ(text("coinLabel"), "0");
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shown(design(n)));
    tap("listButton");
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(shown(design(n))) << n;
    for (int m = 1; m <= 4; ++m) EXPECT_TRUE(shown(tag(m))) << m;
    EXPECT_EQ(centre(design(6)).y, 60);
    EXPECT_EQ(centre(tag(4)).y, 60);
    tap(design(3));
    EXPECT_TRUE(shown("coinStore"));
    EXPECT_EQ(text("priceLabel"), "50");
    game.wait(1.1);
    sounds();
    tap("buyButton");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"<stop all>", "m_click.mp3", "m_wrong.mp3"}));
    game.wait(1.1);
    EXPECT_TRUE(shown("miniStore"));
    EXPECT_EQ(key("coin"), 0);
    // key() reads 0 for a missing key, so hasKey() is what proves that the refused purchase wrote
    // nothing under design 3's key.
    EXPECT_FALSE(hasKey("boat1"));
}

TEST_F(BoatSceneTest, ATouchOnTheListButtonWhereADesignOverlapsItOpensTheListAndTouchesThatDesign) {
    open("Play1");
    // At scale 1.5 the list button reaches x 188; design 3 starts at x 173.
    node("listButton")->setContentSize({120, 120});
    node(design(3))->setContentSize({150, 96});
    sounds();
    // x 180 lies in the strip both boxes share, from 173 to 188, so a single touch has to open the
    // list and then reach locked design 3.
    game.tap(180, 360);
    EXPECT_TRUE(shown(design(1)));
    EXPECT_TRUE(shown("coinStore"));
    EXPECT_EQ(text("priceLabel"), "50");
    // The list button's click, the design's click, and the coin store coming in.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"m_click.mp3", "m_click.mp3", "m_coin.mp3"}));
}

TEST_F(BoatSceneTest, APurchaseFliesACoinFromBesideTheDesignAndStoresThePrice) {
    struct Row {
        int n, price;
        const char* key;
        float coinY;
    };
    // Every row starts a separate game with 120 coins, so no purchase affects the next. Design n
    // is stored under boat(n - 2) and its coin appears at height (6 - n) * 100: design 4 leaves
    // 120 - 60 = 60 coins, writes 60 under boat2 and shows the coin at y 200.
    for (Row r :
         {Row{3, 50, "boat1", 300}, Row{4, 60, "boat2", 200}, Row{5, 80, "boat3", 100}, Row{6, 100, "boat4", 0}}) {
        PrepDriver d;
        d.open("Play1", {{"coin", 120}});
        d.tap("listButton");
        d.tap(design(r.n));
        d.game.wait(1.1);
        d.sounds();
        d.tap("buyButton");
        EXPECT_EQ(d.key("coin"), 120 - r.price) << r.key;
        EXPECT_EQ(d.key(r.key), r.price);
        EXPECT_FALSE(d.shown(tag(r.n - 2)));
        EXPECT_FALSE(d.shown("coinStore"));
        EXPECT_FALSE(d.hasKey("boat")) << "a purchase does not choose the design";
        EXPECT_TRUE(d.shown("flyingCoin"));
        EXPECT_EQ(d.node("flyingCoin")->position(), (engine::Vec2{98, r.coinY}));
        EXPECT_EQ(d.sounds(), (std::vector<std::string>{"<stop all>", "m_click.mp3", "m_coin.mp3", "m_coin.mp3"}));
        d.game.wait(0.2);
        EXPECT_EQ(d.text("coinLabel"), std::to_string(120 - r.price));
        d.tap(design(r.n));
        EXPECT_EQ(d.key("boat"), r.n - 1) << "touched again, the bought design flies";
    }
}

TEST_F(BoatSceneTest, AChosenDesignFliesOntoTheBoatAndSparklesOnLanding) {
    open("Play1");
    tap("listButton");
    tap(design(2));
    EXPECT_EQ(key("boat"), 1) << "stored when the flight starts";
    EXPECT_EQ(image("flyingBoat"), "p2_boat_1_2.png");
    EXPECT_TRUE(shown("flyingBoat"));
    game.wait(0.5);
    tap(design(1));  // ignored: a design is in flight
    EXPECT_EQ(key("boat"), 1);
    EXPECT_FALSE(shown("nextButton"));
    // Empties the record so that the landing's two effects are the only ones left to count; the
    // clicks on the list and on the designs would otherwise be among them.
    sounds();
    game.wait(0.5);
    EXPECT_EQ(image("boat"), "p2_boat_2.png");
    EXPECT_EQ(image("boatTrim"), "p2_boat_1_2.png");
    EXPECT_FALSE(shown("flyingBoat"));
    EXPECT_TRUE(shown("nextButton"));
    game.frames(1);
    std::vector<std::string> played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "m_sparking.mp3");
    EXPECT_TRUE(std::regex_match(played[1], std::regex("m_random_[1-5]\\.mp3"))) << played[1];
    auto* done = dynamic_cast<engine::ParticleSystem*>(node("doneParticles"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->position(), (engine::Vec2{548, 470}));
    EXPECT_EQ(done->runningActions(), 1u) << "the burst runs for 1.0 s";
    game.wait(1.05);
    EXPECT_EQ(done->runningActions(), 0u);
    EXPECT_FALSE(done->emitting());

    tap(design(1));
    game.wait(1.1);
    EXPECT_EQ(key("boat"), 0) << "the last landing wins";
    EXPECT_EQ(image("boat"), "p2_boat_1.png");
}

TEST_F(BoatSceneTest, ADesignBoughtEarlierFliesAtOnceAndStrayValuesStillSell) {
    // 80 under "boat3" is a purchase; 5 under "boat1" is a value the game never
    // writes: the tag is hidden but the design is still for sale.
    open("Play1", {{"boat3", 80}, {"boat1", 5}, {"coin", 50}});
    tap("listButton");
    EXPECT_FALSE(shown(tag(3)));
    EXPECT_FALSE(shown(tag(1)));
    EXPECT_TRUE(shown(tag(2)));
    tap(design(5));
    EXPECT_EQ(key("boat"), 4);
    game.wait(1.1);
    tap(design(3));
    EXPECT_TRUE(shown("coinStore")) << "the store opens instead of the list locking up";
    game.wait(1.1);
    // The 50 coins exactly meet the price, and the purchase replaces the stray 5 with 50.
    tap("buyButton");
    EXPECT_EQ(key("boat1"), 50);
    EXPECT_EQ(key("coin"), 0);
}

TEST_F(BoatSceneTest, TheNextButtonSendsTheInterstitialWordAndOpensTheRodScene) {
    open("Play1");
    tap("listButton");
    tap(design(1));
    game.wait(1.1);
    engine::Node* next = node("nextButton");
    next->stopAllActions();  // hold the wiggling button still for the tap
    // The position is set after the actions stop, since a running one could move the button again
    // before tap() has read its centre and touched it.
    next->setPosition(968, 540);
    tap("nextButton");
    EXPECT_EQ(game.bridgeWords().back(), "showSlot3");
    game.wait(1.1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    EXPECT_EQ(key("boat"), 0);
}

}  // namespace

TEST_F(BoatSceneTest, AHandInvitesTheFirstTapOnTheListUntilItOpens) {
    open("Play1", {{"boat", 2}});
    EXPECT_FALSE(shown("fxTapInvite"));
    // The tab's number is the stored value plus one: 2 under "boat" means design 3, hence icon 3.
    EXPECT_EQ(image("fxListChoice"), "p1_btn_icon_3.png") << "the tab shows the chosen boat";
    game.wait(1.6);
    EXPECT_TRUE(shown("fxTapInvite"));
    tap("listButton");
    game.frames(1);
    EXPECT_FALSE(shown("fxTapInvite"));
}
