// Command-line parsing for the desktop game.
#include "platform/sdl/desktop/options.h"

#include "engine/number_text.h"

namespace sdl {

// Reads left to right, so a repeated option's last value wins. --help does not end the parsing: a
// bad argument after it still fails the whole line.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop does
        // not read it as an option. It is taken whatever it looks like: `--store --mute` names a
        // file "--mute".
        auto value = [&](std::string& out) {
            // The comma sets the message, then gives false as the result; the returns below do the
            // same with nullopt.
            if (i + 1 >= args.size()) return error = a + " needs a value", false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--ads") o.ads = true;
        else if (a == "--no-parental-gate") o.noParentalGate = true;
        else if (a == "--store") {
            if (!value(o.storeFile)) return std::nullopt;
            // An empty storeFile means the user's data directory, so an empty name given outright
            // is refused instead of passing for the default.
            if (o.storeFile.empty()) return error = "--store needs a file name", std::nullopt;
        } else if (a == "--record") {
            if (!value(o.recordFile)) return std::nullopt;
            // Here too empty has a meaning, no recording.
            if (o.recordFile.empty()) return error = "--record needs a file name", std::nullopt;
        } else if (a == "--seed") {
            unsigned seed;
            if (!value(v)) return std::nullopt;
            if (!engine::parseNumber(v, seed))
                return error = "--seed needs a whole number, not '" + v + "'", std::nullopt;
            // Set only once the number is read, since an engaged seed replaces the new one of each
            // session.
            o.seed = seed;
        } else if (a == "--capture") {
            double seconds;
            if (!value(v)) return std::nullopt;
            // Written as a negated range so that NaN, which fails both comparisons, is refused as
            // well. 0 is accepted, 1000000 is not.
            if (!engine::parseNumber(v, seconds) || !(seconds >= 0 && seconds < 1e6))
                return error = "--capture needs a number of seconds, not '" + v + "'", std::nullopt;
            // The second of two values: `--capture 2.5 a.png` leaves 2.5 in `v` and takes a.png
            // here.
            if (!value(o.captureFile)) return std::nullopt;
            if (o.captureFile.empty()) return error = "--capture needs a file name", std::nullopt;
            o.captureSeconds = seconds;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!engine::parseSize(v, o.windowWidth, o.windowHeight))
                return error = "--window needs a size like 1096x640, not '" + v + "'", std::nullopt;
        } else {
            // A bare word ends here as well, as no argument stands without an option.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

// The default size in this text repeats the one in DesktopOptions; change both together.
std::string usageText() {
    return "usage: whiskerbay [options]\n"
           "  --fullscreen      start in full screen (F11 or Alt+Enter toggles; the choice is kept)\n"
           "  --window WxH      window size (default 1096x640)\n"
           "  --store FILE      keep the saved game in FILE instead of the user's data directory\n"
           "  --mute            no sound this time (M turns all sound off and on, and is kept)\n"
           "  --record FILE     write this session to FILE as a script that ./game sim replays\n"
           "  --seed N          start the game's random sequence from N (default: a new one each time)\n"
           "  --capture SECONDS FILE  save the window's picture at that game time to FILE (PNG) and quit\n"
           "  --ads             show the game's own interstitial cards\n"
           "  --no-parental-gate  open links without the grown-up gate first\n"
           "                    (or put parental-gate=0 in desktop-settings beside the save)\n"
           "  --version         print the version and exit\n"
           "  --help            print this help and exit\n"
           "Keys: left mouse button or touch to play; Escape or Backspace is the back key;\n"
           "M turns all sound (music, effects, voices) off and on, kept in desktop-settings.\n";
}

}  // namespace sdl
