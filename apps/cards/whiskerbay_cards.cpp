#include "apps/cards/whiskerbay_cards.h"

sdl::CardArt whiskerbayCards() {
    return {
        "f_MarkerFelt.ttf",
        "c_coin_cancel.png",
        {"ad_house.png",
         "Whisker Bay",
         "The cat is going fishing. Come along!",
         "h_boat.png",
         {"h_fish_1.png", "h_fish_2.png"}},
        // Fish that face left, the way they swim across the screen.
        {"v_screen.png",
         "v_tv.png",
         "Fish parade",
         {"h_fish_1.png", "h_fish_2.png", "p12_fish_7.png", "p12_fish_6.png"},
         "c_coin.png",
         "v_ring.png",
         "v_ring_step.png"},
    };
}
