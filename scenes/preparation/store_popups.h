// The two store popups every preparation scene builds: the coin store (the
// price of the touched design, buy and cancel) and the mini store that replaces
// it when the balance is too low (watch a video, close, and a hand inviting
// the video). Both start hidden.
#pragma once

#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

struct StorePopups {
    engine::Sprite* coinStore = nullptr;
    engine::MenuItem* buyButton = nullptr;
    engine::MenuItem* cancelButton = nullptr;
    engine::TextLabel* priceLabel = nullptr;
    engine::Sprite* miniStore = nullptr;
    engine::MenuItem* videoButton = nullptr;  // named "storeButtons[0]"
    engine::MenuItem* closeButton = nullptr;  // named "storeButtons[1]"

    // Builds the coin store, then the mini store, on `layer` at z 500. `buy`
    // serves buy and cancel, `mini` the mini store's two items.
    static StorePopups build(engine::Node* layer, engine::MenuItem::Callback buy, engine::MenuItem::Callback mini);
};
