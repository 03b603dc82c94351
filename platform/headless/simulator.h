// The simulator's script language: one command a line, JSON lines out.
//
//   wait S (0 to 360000: 100 hours) | frames N (0 to 21600000) | tap X Y | down X Y | move X Y | up X Y | back
//   background | foreground | reward TEXT|-|nomap | set KEY INT | setbool KEY 0|1
//   open CLASS | dump | node NAME | shot FILE.png | gate pass|fail|on|off | backbutton on|off
//   seed N | ads on|off
//
// `#` starts a comment. Bad input stops the run with a message naming the line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/headless/headless_game.h"

namespace headless {

class Simulator {
public:
    Simulator(HeadlessGame& game, std::ostream& out, std::ostream& err) : game_(game), out_(out), err_(err) {}

    // Renders the current frame to a PNG; set by a backend that can draw.
    using Shot = std::function<bool(const std::string& file, std::string& error)>;
    Shot shot;

    // Runs the script; returns the process exit status (0, the game's own exit
    // status when it ended itself, or 2 for a bad script).
    int run(std::istream& script, const std::string& scriptName);
    // Runs one line; returns false (after reporting) when the line is bad.
    bool runLine(const std::string& line, std::string& error);

private:
    HeadlessGame& game_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace headless
