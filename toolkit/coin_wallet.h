// The coin wallet shared by the three preparation scenes: the working copy of
// the balance, the counter it shows, and the 0.2 s collection step that moves
// pending credit ("COINS") into the balance ("coin"). One implementation, used
// by Play1, Play1a and Play1b through this base class.
#pragma once

#include "engine/layer.h"
#include "engine/text_label.h"

// The most coins a balance holds: gains past it are not counted, so that an
// edited or damaged save can never make the balance overflow.
inline constexpr int kMaxCoins = 999999;
// `balance` + `gain`, kept within 0 to kMaxCoins.
int coinsAfterGain(int balance, int gain);

class CoinWalletLayer : public engine::Layer {
public:
    // Every 0.2 s: coin = coinCount + COINS (at most kMaxCoins), read back, COINS = 0, refresh the counter.
    void coinCollect(float elapsed);

protected:
    // Reads "coin" into coinCount and schedules coinCollect every 0.2 s (scenes
    // set shownCoins themselves: the boat scene starts it at the balance, the
    // rod and hook scenes at 0).
    void startCoinCollection();

    int coinCount = 0;
    int shownCoins = 0;
    engine::TextLabel* coinLabel = nullptr;
};
