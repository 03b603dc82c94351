// The rod scene and the hook scene, run through the same cases: the list and
// its pages, choosing a design, the coin store's purchases and refusals, and
// what each scene stores.
#include <string>

#include "preparation/prep_driver.h"

namespace {

// Runs one set of tests over two scenes that differ in names, images and key prefixes; a GearCase
// carries those differences, and the instantiation hands kRod and kHook to each TEST_P. The
// fixture turns a design number k, counted from 0, into node names, purchase keys and picture
// names, so the test bodies serve both scenes. Its helpers build on each other: openStore() goes
// through showDesign(), which goes through openList(), with the waits needed before the next touch
// counts. The last test does without the fixture and checks prices in the rod scene, with a new
// driver for each row.
struct GearCase {
    const char* scene;
    const char* choiceKey;
    const char* purchasePrefix;
    const char* designImagePrefix;
    const char* shownName;
    const char* flyingName;
    const char* nextScene;
    const char* otherPurchasePrefix;  // the other scene's purchase keys
    const char* tabPrefix;            // the list tab showing a design
    const char* listPrefix;           // a design's card in the list
};

// Both cases are filled by position and every field is a const char*, so two swapped entries would
// still compile; keep to the order of GearCase.
const GearCase kRod{"Play1a",    "stick",  "stick", "p1a_stick_",   "shownRod",
                    "flyingRod", "Play1b", "hook",  "p2_btn_icon_", "p2_btn_1_"};
const GearCase kHook{"Play1b",     "hook",       "hook",  "p1b_hook_",     "shownHook",
                     "flyingHook", "Selection1", "stick", "p1b_btn_icon_", "p1b_btn_1_"};

void PrintTo(const GearCase& c, std::ostream* os) { *os << c.scene; }

class GearSceneTest : public ::testing::TestWithParam<GearCase>, public prep_test::PrepDriver {
protected:
    const GearCase& c() { return GetParam(); }
    std::string design(int k) { return "designButtons[" + std::to_string(k) + "]"; }
    std::string tag(int k) { return "priceTags[" + std::to_string(k) + "]"; }
    // Key numbers run one behind k and picture numbers one ahead: in the rod scene design 2 is
    // bought under stick1 and drawn from p1a_stick_3.png.
    std::string purchase(int k) { return c().purchasePrefix + std::to_string(k - 1); }
    std::string picture(int k) { return c().designImagePrefix + std::to_string(k + 1) + ".png"; }

    void openList() {
        tap("listButton");
        // Design touches are ignored for the first half second after the list opens, so this wait
        // must stay above 0.5 s.
        game.wait(0.6);
    }
    // Opens the list and pages down to the page holding design k.
    void showDesign(int k) {
        openList();
        // A page holds four designs, and k / 4 rounds down to the number of pages to go: none for
        // design 3, one for 7, two for 8.
        for (int page = 0; page < k / 4; ++page) tap("downButton");
    }
    // Touches a locked design and waits until the coin store has settled.
    void openStore(int k) {
        showDesign(k);
        tap(design(k));
        game.wait(1.1);
    }
    // Expects the designs from start to start + 3 and no others; page 8 shows just 8 and 9, where
    // the list ends. A start of -10 matches no k, which is how the closed list is checked.
    void expectPage(int start) {
        for (int k = 0; k < 10; ++k) EXPECT_EQ(shown(design(k)), k >= start && k < start + 4) << "design " << k;
    }
};

TEST_P(GearSceneTest, OpeningTheListShowsPageZeroWithTheTagsOfLockedDesigns) {
    open(c().scene, {{c().choiceKey, 7}});
    EXPECT_EQ(image(c().shownName), picture(0)) << "the scene always opens with design 0 shown";
    expectPage(-10);
    openList();
    expectPage(0);
    EXPECT_TRUE(shown(tag(2)));
    EXPECT_TRUE(shown(tag(3)));
    EXPECT_FALSE(shown(tag(6)));
    EXPECT_TRUE(shown("downButton"));
    EXPECT_FALSE(shown("upButton"));
    EXPECT_FALSE(shown("nextButton"));
    // Opening the list stores design 0 in the rod scene only.
    EXPECT_EQ(key(c().choiceKey), std::string(c().scene) == "Play1a" ? 0 : 7);
}

TEST_P(GearSceneTest, DesignTouchesWaitHalfASecondAfterTheListOpens) {
    open(c().scene);
    tap("listButton");
    game.wait(0.3);
    tap(design(1));
    // This is long enough for a flight to land and bring in the next button, so the button's
    // absence shows that the early touch was dropped, not merely delayed.
    game.wait(1.1);
    EXPECT_FALSE(shown("nextButton"));
    game.wait(0.2);
    tap(design(1));
    EXPECT_EQ(key(c().choiceKey), 1);
}

TEST_P(GearSceneTest, ChoosingABoughtDesignOnTheLastPageFliesItToTheDisplay) {
    open(c().scene, {{purchase(8), 80}});
    showDesign(8);
    expectPage(8);
    EXPECT_FALSE(shown(tag(8))) << "bought designs carry no tag";
    EXPECT_TRUE(shown(tag(9)));
    sounds();
    tap(design(8));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"<stop all>", "m_click.mp3"}));
    EXPECT_EQ(key(c().choiceKey), 8) << "stored when the flight starts";
    EXPECT_EQ(image(c().flyingName), picture(8));
    EXPECT_EQ(image(c().shownName), picture(0));
    game.wait(0.5);
    tap(design(9));  // ignored while the design is in flight
    game.wait(0.6);
    EXPECT_EQ(image(c().shownName), picture(8));
    EXPECT_FALSE(shown(c().flyingName));
    EXPECT_TRUE(shown("nextButton"));
    EXPECT_EQ(key(c().choiceKey), 8);
    EXPECT_FALSE(shown("coinStore")) << "the touch on locked design 9 came while busy";
}

TEST_P(GearSceneTest, PagingWalksThePagesAndTogglesTheArrows) {
    open(c().scene, {{purchase(6), 50}});
    openList();
    sounds();
    tap("downButton");
    expectPage(4);
    EXPECT_FALSE(shown(tag(6)));
    EXPECT_TRUE(shown(tag(7)));
    EXPECT_FALSE(shown(tag(2)));
    EXPECT_TRUE(shown("upButton"));
    EXPECT_TRUE(shown("downButton"));
    tap("downButton");
    expectPage(8);
    EXPECT_FALSE(shown(tag(7)));
    EXPECT_FALSE(shown("downButton"));
    EXPECT_TRUE(shown("upButton"));
    tap("upButton");
    expectPage(4);
    EXPECT_TRUE(shown("downButton"));
    EXPECT_TRUE(shown("upButton"));
    tap("upButton");
    expectPage(0);
    EXPECT_FALSE(shown("upButton"));
    EXPECT_TRUE(sounds().empty()) << "paging is silent";
}

TEST_P(GearSceneTest, TooFewCoinsBringsInTheMiniStoreAndEnoughCoinsBuy) {
    // 59 coins are one short of design 3's 60 but enough for design 2's 50, so one balance serves
    // the refusal and then the purchase, which leaves 9.
    open(c().scene, {{"coin", 59}});
    openStore(3);
    EXPECT_TRUE(shown("coinStore"));
    EXPECT_EQ(text("priceLabel"), "60");
    sounds();
    tap("buyButton");
    // A refusal here does not stop the running effects first and plays m_error.mp3, whereas the
    // boat scene stops them and plays m_wrong.mp3.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"m_click.mp3", "m_error.mp3"}));
    game.wait(1.1);
    EXPECT_TRUE(shown("miniStore"));
    EXPECT_FALSE(shown("coinStore"));
    EXPECT_EQ(key("coin"), 59);
    EXPECT_FALSE(hasKey(purchase(3)));
    tap(design(1));
    EXPECT_NE(key(c().choiceKey), 1) << "the list stays blocked while the mini store is open";

    tap("storeButtons[1]");
    EXPECT_FALSE(shown("miniStore"));
    tap(design(2));
    game.wait(1.1);
    EXPECT_EQ(text("priceLabel"), "50") << "the reopened store shows the new design's price";
    const int choiceBefore = key(c().choiceKey);
    tap("buyButton");
    EXPECT_EQ(key("coin"), 9);
    EXPECT_EQ(key(purchase(2)), 50);
    EXPECT_FALSE(shown("coinStore"));
    EXPECT_FALSE(shown(tag(2)));
    EXPECT_EQ(key(c().choiceKey), choiceBefore) << "a purchase does not choose the design";
    game.wait(0.2);
    EXPECT_EQ(text("coinLabel"), "9");
    tap(design(2));
    EXPECT_EQ(key(c().choiceKey), 2) << "the bought design is chosen by touching it again";
}

TEST_P(GearSceneTest, CancelStoresNothingAndFreesTheListAtOnce) {
    open(c().scene, {{"coin", 500}});
    openStore(2);
    tap("cancelButton");
    EXPECT_FALSE(shown("coinStore"));
    EXPECT_EQ(key("coin"), 500);
    EXPECT_FALSE(hasKey(purchase(2)));
    tap(design(1));
    EXPECT_EQ(key(c().choiceKey), 1);
}

TEST_P(GearSceneTest, APurchaseValueBelowTenHidesTheTagButStillSells) {
    open(c().scene, {{purchase(2), 5}, {"coin", 100}});
    openList();
    EXPECT_FALSE(shown(tag(2)));
    // Hiding the tag and ending the sale follow different rules: 5 is enough to hide the tag, yet
    // the touch still opens the store, and the purchase replaces the 5 with the price of 50.
    tap(design(2));
    EXPECT_TRUE(shown("coinStore"));
    game.wait(1.1);
    tap("buyButton");
    EXPECT_EQ(key(purchase(2)), 50);
    EXPECT_EQ(key("coin"), 50);
}

TEST_P(GearSceneTest, APurchaseHereLeavesTheOtherScenesDesignLocked) {
    open(c().scene, {{"coin", 60}});
    openStore(7);
    tap("buyButton");
    EXPECT_EQ(key(purchase(7)), 60);
    EXPECT_FALSE(shown(tag(7)));
    // Design 7 has key number 6 in both scenes, so buying it in the rod scene writes stick6 and
    // must leave hook6 absent.
    EXPECT_FALSE(hasKey(c().otherPurchasePrefix + std::string("6")));
}

TEST_P(GearSceneTest, TheNextButtonLeadsOn) {
    open(c().scene);
    openList();
    tap(design(0));
    game.wait(1.1);
    tap("nextButton");
    game.wait(1.1);
    EXPECT_EQ(game.sceneClass(), c().nextScene);
}

TEST_P(GearSceneTest, TheListTabShowsTheChosenDesignAndTheStoreTheOneBeingBought) {
    auto numbered = [](const char* prefix, int k) { return prefix + std::to_string(k + 1) + ".png"; };
    open(c().scene, {{c().choiceKey, 1}, {"coin", 500}});
    EXPECT_EQ(image("fxListChoice"), numbered(c().tabPrefix, 1));
    openList();
    const int listed = key(c().choiceKey);  // the rod scene stores design 0 as the list opens
    // With 1 stored at the start, the rod scene is now at 0 and shows p2_btn_icon_1.png, while the
    // hook scene keeps 1 and shows p1b_btn_icon_2.png.
    EXPECT_EQ(image("fxListChoice"), numbered(c().tabPrefix, listed));
    tap(design(1));
    EXPECT_EQ(image("fxListChoice"), numbered(c().tabPrefix, 1));
    game.wait(1.2);
    openStore(3);
    ASSERT_TRUE(shown("coinStore"));
    EXPECT_TRUE(shown("fxStoreDesign"));
    EXPECT_EQ(image("fxStoreDesign"), numbered(c().listPrefix, 3));
}

INSTANTIATE_TEST_SUITE_P(RodAndHook, GearSceneTest, ::testing::Values(kRod, kHook),
                         [](const auto& info) { return std::string(info.param.scene); });

// The store's price rule over the whole list: a balance equal to the price buys.
TEST(GearStorePrices, ABalanceEqualToThePriceIsEnoughAndNeverGoesBelowZero) {
    struct Row {
        int k, coins;
        bool bought;
    };
    // The rows set balances that just suffice against balances one coin short: design 9 costs 100,
    // so 100 buys it and leaves 0, while 99 is refused and stays 99.
    for (Row r : {Row{2, 50, true}, Row{2, 49, false}, Row{5, 100, true}, Row{6, 50, true}, Row{7, 59, false},
                  Row{8, 80, true}, Row{9, 99, false}, Row{9, 100, true}}) {
        prep_test::PrepDriver d;
        d.open("Play1a", {{"coin", r.coins}});
        d.tap("listButton");
        d.game.wait(0.6);
        for (int page = 0; page < r.k / 4; ++page) d.tap("downButton");
        d.tap("designButtons[" + std::to_string(r.k) + "]");
        d.game.wait(1.1);
        d.tap("buyButton");
        // The price follows k % 4 and so repeats from page to page: 5 and 9 both leave remainder 1
        // and cost 100. The formula is meant for k from 2 up, as designs 0 and 1 are free.
        const int price = r.k % 4 == 2 ? 50 : r.k % 4 == 3 ? 60 : r.k % 4 == 0 ? 80 : 100;
        EXPECT_EQ(d.key("coin"), r.bought ? r.coins - price : r.coins) << "k " << r.k << " coins " << r.coins;
        EXPECT_EQ(d.key("stick" + std::to_string(r.k - 1)), r.bought ? price : 0) << "k " << r.k;
    }
}

}  // namespace
