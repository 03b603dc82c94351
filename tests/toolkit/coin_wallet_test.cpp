// The coin wallet: the collection step of the preparation scenes moving pending
// credit into the balance, and the coin effects (flying coin, coin store rise).
#include <climits>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/text_label.h"
#include "support/toolkit_scene.h"
#include "toolkit/coin_wallet.h"
#include "toolkit/my_class.h"

using namespace engine;
using testing_support::ToolkitScene;

namespace {

using Strings = std::vector<std::string>;

// A preparation scene reduced to its counter, starting the counter at the
// balance as the boat scene does.
class WalletLayer : public CoinWalletLayer {
public:
    // shownCoins and the label's text are set from the same coinCount, so the counter is already
    // right during the 0.2 s before the first collection step.
    bool build() override {
        if (!CoinWalletLayer::build()) return false;
        coinLabel = addChild(TextLabel::make("", "f_DalelandsUncialCondensed.otf", 32));
        coinLabel->setName("coinLabel");
        startCoinCollection();
        shownCoins = coinCount;
        coinLabel->setText(std::to_string(coinCount));
        return true;
    }
    const char* className() const override { return "WalletLayer"; }
    int balance() const { return coinCount; }
    // Both the working copy and the store must change. With the store alone, the next collection
    // step would write the old coinCount over it and undo the purchase. The label is left alone
    // here and catches up on that step.
    void spend(int price) {
        coinCount -= price;
        engine::store().setInt("coin", coinCount);
        coinCount = engine::store().getInt("coin", 0);
    }
};

// The rod and hook scenes start the counter at 0 and let the first collection show the balance.
class CounterFromZeroLayer : public WalletLayer {
public:
    // Runs after the full base build, so coinCount already holds the stored balance and just the
    // displayed value is put back to 0. shownCoins and the text are reset together to stay in
    // agreement.
    bool build() override {
        if (!WalletLayer::build()) return false;
        shownCoins = 0;
        coinLabel->setText("0");
        return true;
    }
};

class Wallet : public ToolkitScene {
protected:
    // The cast is unchecked: it relies on the node named "coinLabel" being the TextLabel that
    // WalletLayer::build() adds, so a layer of that kind must be started first.
    std::string counter() { return static_cast<TextLabel*>(game.node("coinLabel"))->text(); }
    // The default of -1 tells a key that was never written from one that holds 0.
    int stored(const char* key) { return game.store().getInt(key, -1); }
};

TEST_F(Wallet, FirstRunShowsZeroAndWritesZeroBack) {
    auto* wallet = start<WalletLayer>();
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(wallet->balance(), 0);
    // Building the scene reads the balance without writing it; the key first appears with the
    // collection step at 0.2 s.
    EXPECT_EQ(stored("coin"), -1);
    at(0.2);
    EXPECT_EQ(stored("coin"), 0);
    EXPECT_EQ(stored("COINS"), 0);
    EXPECT_EQ(counter(), "0");
}

TEST_F(Wallet, WatchedVideoCreditReachesTheCounterWithinAFifthOfASecond) {
    game.store().setInt("coin", 40);
    start<WalletLayer>();
    EXPECT_EQ(counter(), "40");
    // The step at 0.2 s has passed, so the credit waits for the one at 0.4 s, which falls before
    // the check at 0.45 s: 40 + 100 = 140.
    at(0.25);
    game.store().setInt("COINS", 100);
    at(0.25 + 0.2);
    EXPECT_EQ(stored("coin"), 140);
    EXPECT_EQ(stored("COINS"), 0);
    EXPECT_EQ(counter(), "140");
    // Seven or more further steps have run by now. They add nothing, because the first one to see
    // the credit set COINS back to 0.
    at(2.0);
    EXPECT_EQ(stored("coin"), 140);
    EXPECT_EQ(counter(), "140");
}

TEST_F(Wallet, CollectionRunsEveryFifthOfASecondFromTheBuild) {
    start<WalletLayer>();
    // One frame before the first step. Credit written this late is still collected at 0.2 s, while
    // the second credit has to wait in COINS until 0.4 s.
    at(0.2 - 1.0 / 60);
    game.store().setInt("COINS", 100);
    at(0.2);
    EXPECT_EQ(stored("COINS"), 0);
    game.store().setInt("COINS", 100);
    at(0.4 - 1.0 / 60);
    EXPECT_EQ(stored("COINS"), 100);
    EXPECT_EQ(counter(), "100");
    at(0.4);
    EXPECT_EQ(counter(), "200");
}

TEST_F(Wallet, TwoCreditsBeforeACollectionLeaveOneHundred) {
    start<WalletLayer>();
    at(0.05);
    game.store().setInt("COINS", 100);
    // COINS is set, not increased, so this write replaces the first 100 and a single credit is
    // left to collect.
    game.store().setInt("COINS", 100);
    at(0.2);
    EXPECT_EQ(stored("coin"), 100);
    EXPECT_EQ(counter(), "100");
}

// The scene's working copy is written back on every step, credit or not: a
// balance changed behind the scene's back does not survive the next step.
// The credit of an edited save never makes the balance overflow: it stops at kMaxCoins.
TEST_F(Wallet, CollectionStopsTheBalanceAtItsMaximum) {
    // INT_MAX + 100 does not fit in an int, and signed overflow is undefined behaviour, so the
    // limit has to be applied without first forming that sum.
    game.store().setInt("coin", INT_MAX);
    game.store().setInt("COINS", 100);
    start<WalletLayer>();
    at(0.25);
    EXPECT_EQ(stored("coin"), kMaxCoins);
    // The pending credit is cleared even though the full balance could not take it; otherwise it
    // would be offered again on each step.
    EXPECT_EQ(stored("COINS"), 0);
    EXPECT_EQ(counter(), std::to_string(kMaxCoins));
    // 50 below the maximum, a gain of 100 is cut to 50, while 40 + 100 is far enough from the
    // limit to be added whole.
    EXPECT_EQ(coinsAfterGain(kMaxCoins - 50, 100), kMaxCoins);
    EXPECT_EQ(coinsAfterGain(40, 100), 140);
}

// Another copy of the game sharing the save (a second browser tab) changed the
// balance: the next step keeps the new balance rather than writing its own
// stale one back, and the counter shows it.
TEST_F(Wallet, EveryStepKeepsABalanceChangedElsewhere) {
    game.store().setInt("coin", 120);
    auto* wallet = start<WalletLayer>();
    at(0.1);
    game.store().setInt("coin", 220);
    at(0.2);
    EXPECT_EQ(stored("coin"), 220);
    EXPECT_EQ(wallet->balance(), 220);
    EXPECT_EQ(counter(), "220");
}

TEST_F(Wallet, PurchaseShowsTheNewBalanceWithinAFifthOfASecond) {
    game.store().setInt("coin", 120);
    auto* wallet = start<WalletLayer>();
    // Between the steps at 0.2 s and 0.4 s, so the store can be seen at 70 while the label still
    // reads 120.
    at(0.3);
    wallet->spend(50);
    EXPECT_EQ(stored("coin"), 70);
    EXPECT_EQ(counter(), "120");
    at(0.5);
    EXPECT_EQ(counter(), "70");
}

TEST_F(Wallet, CounterStartedAtZeroShowsTheBalanceAfterTheFirstStep) {
    game.store().setInt("coin", 70);
    start<CounterFromZeroLayer>();
    EXPECT_EQ(counter(), "0");
    at(0.2 - 1.0 / 60);
    EXPECT_EQ(counter(), "0");
    at(0.2);
    EXPECT_EQ(counter(), "70");
}

class CoinEffects : public ToolkitScene {
protected:
    // The coin begins hidden and away from both landing points, so the tests can tell that coins()
    // itself shows it and moves it.
    CoinEffects() {
        start();
        coin = layer()->addChild(Sprite::make("t_small.png"));
        coin->setVisible(false);
        coin->setPosition(700, 300);
        label = layer()->addChild(TextLabel::make("5", "f_DalelandsUncialCondensed.otf", 32));
        label->setPosition(600, 590);
    }
    Sprite* coin;
    TextLabel* label;
};

TEST_F(CoinEffects, FlyingCoinShrinksOnItsWayToTheCounterAndSetsTheTextOnLanding) {
    MyClass::coins(coin, label, 7);
    EXPECT_TRUE(coin->visible());
    EXPECT_FLOAT_EQ(coin->scaleX(), 2);
    EXPECT_EQ(game.audio().sounds, Strings{"m_coin.mp3"});
    at(0.25);
    // Halfway in time is halfway in space: (700 + 348) / 2 = 524 and (300 + 580) / 2 = 440, with
    // the scale midway from 2 to 0. This form flies to the fixed point 348, 580 and not to the
    // label at 600, 590.
    EXPECT_NEAR(coin->position().x, 524, 1e-3);
    EXPECT_NEAR(coin->position().y, 440, 1e-3);
    EXPECT_NEAR(coin->scaleX(), 1, 1e-4);
    at(0.5 - 1.0 / 60);
    EXPECT_EQ(label->text(), "5");
    EXPECT_TRUE(coin->visible());
    at(0.5);
    EXPECT_EQ(coin->position(), (Vec2{348, 580}));
    EXPECT_FLOAT_EQ(coin->scaleX(), 0);
    EXPECT_FALSE(coin->visible());
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(game.audio().sounds, Strings{"m_coin.mp3"});
}

TEST_F(CoinEffects, FlyingCoinWithParticlesLandsOnTheLabelAndBurstsThereForOneSecond) {
    auto* sparks = addParticles();
    sparks->setPosition(10, 10);
    MyClass::coins(coin, label, sparks, 9);
    // The emitter is moved to the label at once, but its burst waits for the coin to land.
    EXPECT_EQ(sparks->position(), label->position());
    EXPECT_FALSE(sparks->emitting());
    at(0.5);
    EXPECT_EQ(coin->position(), (Vec2{600, 590}));
    EXPECT_FALSE(coin->visible());
    EXPECT_EQ(label->text(), "9");
    // The burst is checked a frame after landing, and its end a frame to either side of 1.5 s, so
    // the exact frame of the switch is left open.
    at(0.5 + 1.0 / 60);
    EXPECT_TRUE(sparks->emitting());
    at(1.5 - 1.0 / 60);
    EXPECT_TRUE(sparks->emitting());
    at(1.5 + 1.0 / 60);
    EXPECT_FALSE(sparks->emitting());
    EXPECT_EQ(game.audio().sounds, Strings{"m_coin.mp3"});
}

TEST_F(CoinEffects, CoinStoreRisesFromBelowGrowingAndOvershootsTenUnits) {
    auto* popup = layer()->addChild(Node::make());
    popup->setPosition(548, 320);
    popup->setVisible(false);
    MyClass::buyCoins(popup);
    // The popup's own position is taken as the goal and it is dropped 1000 units below: 320 - 1000
    // = -680. Halfway through the 0.6 s rise it is at -180 and half size.
    EXPECT_EQ(popup->position(), (Vec2{548, -680}));
    EXPECT_FLOAT_EQ(popup->scaleX(), 0);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(game.audio().sounds, Strings{"m_coin.mp3"});
    at(0.3);
    EXPECT_NEAR(popup->position().y, -180, 1e-3);
    EXPECT_NEAR(popup->scaleX(), 0.5, 1e-4);
    at(0.6);
    EXPECT_EQ(popup->position(), (Vec2{548, 320}));
    EXPECT_FLOAT_EQ(popup->scaleX(), 1);
    at(0.8);
    EXPECT_EQ(popup->position(), (Vec2{548, 330}));
    at(1.0);
    EXPECT_EQ(popup->position(), (Vec2{548, 320}));
    // The entrance ends by itself, leaving no action to move the popup later.
    EXPECT_EQ(popup->runningActions(), 0u);
}

}  // namespace
