// The preparation scenes' wallet: the 0.2 s collection step that moves pending
// credit ("COINS") into the balance ("coin") and keeps the counter current.
#include "toolkit/coin_wallet.h"

#include <algorithm>
#include <string>

#include "engine/runtime.h"
#include "names/game_names.h"

using namespace engine;

int coinsAfterGain(int balance, int gain) {
    const long long sum = static_cast<long long>(balance) + gain;
    return static_cast<int>(std::clamp<long long>(sum, 0, kMaxCoins));
}

void CoinWalletLayer::startCoinCollection() {
    coinCount = engine::store().getInt(names::key::kCoin, 0);
    schedule(0.2, [this](float elapsed) { coinCollect(elapsed); });
}

// Writes the balance back on every call, credit or not, and reads it again.
// The new balance and the cleared credit are saved together, so that a crash
// can neither lose the credit nor pay it twice. The balance is read first:
// another copy of the game sharing the save (a second browser tab) may have
// changed it, and the counter then shows the new balance.
void CoinWalletLayer::coinCollect(float) {
    engine::KeyValueStore& keys = engine::store();
    engine::StoreBatch collection(keys);
    coinCount = keys.getInt(names::key::kCoin, 0);
    int credit = keys.getInt(names::key::kPendingCoins, 0);
    keys.setInt(names::key::kCoin, coinsAfterGain(coinCount, credit));
    coinCount = keys.getInt(names::key::kCoin, 0);
    keys.setInt(names::key::kPendingCoins, 0);
    if (shownCoins != coinCount) {
        shownCoins = coinCount;
        coinLabel->setText(std::to_string(coinCount));
    }
}
