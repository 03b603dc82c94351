// The command-word bridge: every word of the vocabulary, and words outside it,
// against the links it opens and the calls it makes on the ad plug-in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bridge/private_message.h"
#include "bridge/store_links.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "support/blank_scene.h"

namespace {

using Strings = std::vector<std::string>;

// The links of the default store settings (cmake/settings.cmake), written out
// whole so a wrong scheme, host, path or id shows.
const std::string kOwnPage = "market://details?id=org.whiskerbay.game";
const std::string kDeveloperPage = "https://play.google.com/store/apps/developer?id=Whisker+Bay+Studio";
const std::string kPromoPages[4] = {
    "https://play.google.com/store/apps/details?id=org.whiskerbay.puzzle",
    "https://play.google.com/store/apps/details?id=org.whiskerbay.colours",
    "https://play.google.com/store/apps/details?id=org.whiskerbay.garden",
    "https://play.google.com/store/apps/details?id=org.whiskerbay.music",
};

struct WordCase {
    const char* label;
    Strings words;
    std::set<std::string> readyAds;  // placements with an ad loaded before the words
    Strings links;                   // opened, in order
    Strings adCalls;                 // made on the plug-in, in order
};

std::ostream& operator<<(std::ostream& out, const WordCase& c) { return out << c.label; }

class Bridge : public ::testing::TestWithParam<WordCase> {};

// The words alone, with the parental gate (tested on its own) switched off.
headless::HeadlessGame::Options ungated() {
    headless::HeadlessGame::Options o = testing_support::unlaunched();
    o.parentalGate = false;
    return o;
}

TEST_P(Bridge, WordOpensItsLinksAndDrivesTheAdPlugIn) {
    const WordCase& c = GetParam();
    headless::HeadlessGame game(whiskerbayGame(), ungated());
    game.ads().ready = c.readyAds;
    for (const auto& word : c.words) privateMessage(word);
    EXPECT_EQ(game.urls().opened, c.links);
    EXPECT_EQ(game.ads().calls, c.adCalls);
    EXPECT_EQ(game.bridgeWords(), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, Bridge,
    ::testing::Values(
        WordCase{"rateUs", {"rateUs"}, {}, {kOwnPage}, {}},
        WordCase{"rateUsTwice", {"rateUs", "rateUs"}, {}, {kOwnPage, kOwnPage}, {}},
        WordCase{"moreGames", {"moreGames"}, {}, {kDeveloperPage}, {}},
        WordCase{"icon1", {"icon1"}, {}, {kPromoPages[0]}, {}}, WordCase{"icon2", {"icon2"}, {}, {kPromoPages[1]}, {}},
        WordCase{"icon3", {"icon3"}, {}, {kPromoPages[2]}, {}}, WordCase{"icon4", {"icon4"}, {}, {kPromoPages[3]}, {}},
        WordCase{"cacheSlot2", {"cacheSlot2"}, {}, {}, {"cache:home"}},
        WordCase{"cacheSlot3", {"cacheSlot3"}, {}, {}, {"cache:gameover"}},
        WordCase{"showSlot2Ready", {"showSlot2"}, {"home"}, {}, {"available:home", "show:home"}},
        WordCase{
            "showSlot2Fallback", {"showSlot2"}, {"gameover"}, {}, {"available:home", "cache:home", "show:gameover"}},
        WordCase{"showSlot3Ready", {"showSlot3"}, {"gameover"}, {}, {"available:gameover", "show:gameover"}},
        WordCase{"showSlot3Fallback", {"showSlot3"}, {}, {}, {"available:gameover", "cache:gameover", "show:home"}},
        WordCase{
            "showSlot3BothReady", {"showSlot3"}, {"home", "gameover"}, {}, {"available:gameover", "show:gameover"}},
        WordCase{"noOpWords",
                 {"Vibrate", "promo", "cacheSlot1", "showSlot1", "showSlotB", "hideSlotB", "loadSlotB", "showSlotBT",
                  "hideSlotBT", "loadBanners"},
                 {"home", "gameover"},
                 {},
                 {}},
        WordCase{"unknownEmptyAndMisspelt",
                 {"", "rateus", "RateUs", "rateUs ", " rateUs", "icon5", "icon0", "icon", "showSlot4", "cacheSlot",
                  "showslot3", "moreGame", "slot3", "rateUsrateUs"},
                 {"home", "gameover"},
                 {},
                 {}},
        WordCase{"mixedSequenceKeepsNoState",
                 {"showSlot3", "icon3", "cacheSlot2", "showSlot3"},
                 {},
                 {kPromoPages[2]},
                 {"available:gameover", "cache:gameover", "show:home", "cache:home", "available:gameover",
                  "cache:gameover", "show:home"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The promoted ids must differ, or the icon cases above could not tell icon3 from icon4.
TEST(BridgeSettings, PromotedAppIdsAreDistinct) {
    const auto& ids = bridge::storeSettings().promoAppIds;
    EXPECT_EQ((std::set<std::string>{ids[0], ids[1], ids[2], ids[3]}).size(), 4u);
    EXPECT_FALSE(bridge::storeSettings().ownAppId.empty());
    EXPECT_FALSE(bridge::storeSettings().webHost.empty());
}

// With a plug-in that loads at once, a fallback show leaves the preferred
// placement ready for the next word.
TEST(BridgeFallback, CachedPlacementIsShownOnTheNextWord) {
    headless::HeadlessGame game(whiskerbayGame(), testing_support::unlaunched());
    game.ads().cacheMakesAvailable = true;
    privateMessage("showSlot3");
    privateMessage("showSlot3");
    EXPECT_EQ(game.ads().calls,
              (Strings{"available:gameover", "cache:gameover", "show:home", "available:gameover", "show:gameover"}));
}

TEST(BridgeNoOps, AnalyticsAndHelperOperationsDoNothing) {
    headless::HeadlessGame game(whiskerbayGame(), testing_support::unlaunched());
    privateMessage(static_cast<const char*>(nullptr));  // from C, no word at all
    logScreen("Home");
    LogEvent();
    AllHelper::HandleMessage("rateUs");
    AllHelper::RemoveAtIndex(3);
    EXPECT_TRUE(game.urls().opened.empty());
    EXPECT_TRUE(game.ads().calls.empty());
    EXPECT_TRUE(game.bridgeWords().empty());
}

}  // namespace
