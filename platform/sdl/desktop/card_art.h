// The pictures, font and words of the desktop's own full-screen cards (a house
// interstitial, a rewarded "video"), so a card looks like the game it stands
// in. The program that puts a game on the desktop hands them over; the cards
// lay them out and animate them.
#pragma once

#include <array>
#include <string>

namespace sdl {

struct CardArt {
    std::string font;         // every text on a card
    std::string closeButton;  // drawn on the close button
    struct HouseAd {
        std::string backdrop;  // stretched over the whole design
        std::string title, line;
        std::string boat;                 // bobs in the middle
        std::array<std::string, 2> fish;  // below it, left and right
    } houseAd;
    // A television: the screen's picture under everything that plays on it,
    // the set (opaque outside its screen) over it, so nothing shows outside
    // the screen's frame.
    struct Video {
        std::string screen;  // stretched over the whole design, under the fish
        std::string set;     // stretched over the whole design, over the fish
        std::string title;
        std::array<std::string, 4> fish;  // swim across the screen from right to left, one row each
        std::string coin;                 // spins above them
        std::string ring;                 // the progress ring, with the seconds left in its middle
        std::string ringStep;             // one step of the ring, drawn at its top
    } video;
};

}  // namespace sdl
