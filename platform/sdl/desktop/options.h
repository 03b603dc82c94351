// The desktop game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdl {

struct DesktopOptions {
    bool help = false;
    bool version = false;
    bool fullscreen = false;       // start in full screen this time
    bool mute = false;             // no sound at all
    bool ads = false;              // show our own house interstitials
    bool noParentalGate = false;   // links open without the grown-up gate
    std::string storeFile;         // empty: the user's data directory
    std::string recordFile;        // empty: no recording
    std::optional<unsigned> seed;  // none: a new seed every session
    int windowWidth = 1096, windowHeight = 640;
    // Save the window's picture at this much game time to captureFile, then quit.
    std::optional<double> captureSeconds;
    std::string captureFile;
};

// Parses the arguments after the program name; on a bad one returns nothing
// and says why in `error`.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace sdl
