/*
 * Runs a script line by line against a headless game. Each line is cut into words, looked up in a
 * table that gives the command's argument count and handler, and passed to that handler in a Call.
 * Handlers parse their arguments, act on the game and return false with a message when something
 * is wrong. The script loop adds the script name and line number to that message and stops there,
 * or stops when the game has set an exit status.
 */
#include "platform/headless/simulator.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/number_text.h"
#include "engine/random.h"

namespace headless {
namespace {

// The longest stretch of game time one command may ask for: 100 hours, the
// longest run the monkey makes, which the simulator plays in about a minute.
// Anything longer could never finish in a run anyone waits for.
constexpr double kLongestWait = 100 * 3600;
// The same 100 hours in frames at 60 a second, 21600000, which fits a 32-bit int. The limits are
// also spelled out in the error texts below, so change them together.
constexpr int kMostFrames = 100 * 3600 * 60;

// Without a '#', find gives npos and substr keeps the whole line. "tap 10 20 # start" becomes tap,
// 10, 20; a blank or comment-only line gives no words. There is no quoting, so an argument can't
// contain spaces or '#'.
std::vector<std::string> words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

template <class State>
void writeLine(std::ostream& out, const State& state) {
    // std::endl flushes, so a program reading the output through a pipe gets each line as soon as
    // it is written.
    out << session::jsonLine(state) << std::endl;
}

// One line being run: the game, where its lines go, the command's words
// (the command first) and where a problem with the line is written.
struct Call {
    // These are references into the caller's variables, so a Call must not outlive the runLine
    // that built it.
    HeadlessGame& game;
    std::ostream& out;
    const Simulator::Shot& shot;
    const std::vector<std::string>& words;
    std::string& error;

    const std::string& command() const { return words[0]; }
    const std::string& argument(std::size_t n) const { return words[n]; }
    // Returns false so that a handler can store its message and report failure in one return
    // statement.
    bool fail(std::string problem) {
        error = std::move(problem);
        return false;
    }
};

bool wait(Call& c) {
    double s;
    if (!engine::parseNumber(c.argument(1), s) || s < 0 || s > kLongestWait)
        return c.fail("'wait' needs a number of seconds from 0 to 360000 (100 hours)");
    c.game.wait(s);
    return true;
}

bool frames(Call& c) {
    int n;
    if (!engine::parseNumber(c.argument(1), n) || n < 0 || n > kMostFrames)
        return c.fail("'frames' needs a whole number from 0 to 21600000 (100 hours)");
    c.game.frames(n);
    return true;
}

// tap, down, move and up: a point in design units.
template <void (HeadlessGame::*touch)(float, float)>
bool touchAt(Call& c) {
    double x, y;
    if (!engine::parseNumber(c.argument(1), x) || !engine::parseNumber(c.argument(2), y))
        return c.fail("'" + c.command() + "' needs two numbers");
    (c.game.*touch)(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// back, background and foreground.
template <void (HeadlessGame::*step)()>
bool plain(Call& c) {
    (c.game.*step)();
    return true;
}

// Dumping empties the call log, so two dumps in a row show the calls between them in the second
// one only.
bool dump(Call& c) {
    writeLine(c.out, c.game.dump());
    return true;
}

// Builds three shapes of report: "nomap" sends a plain string instead of a map, "-" an empty map,
// and other text a map holding it under "test_response".
bool reward(Call& c) {
    const std::string& report = c.argument(1);
    if (report == "nomap") c.game.reward(engine::Value("nomap"));
    else if (report == "-") c.game.reward(engine::Value(engine::ValueMap{}));
    else c.game.reward(engine::Value(engine::ValueMap{{"test_response", engine::Value(report)}}));
    return true;
}

bool setInt(Call& c) {
    int v;
    if (!engine::parseNumber(c.argument(2), v)) return c.fail("'set' needs an integer value");
    c.game.store().setInt(c.argument(1), v);
    return true;
}

// Parsed as a number first, so words such as "true" are refused, as is 2.
bool setBool(Call& c) {
    int v;
    if (!engine::parseNumber(c.argument(2), v) || (v != 0 && v != 1)) return c.fail("'setbool' needs 0 or 1");
    c.game.store().setBool(c.argument(1), v == 1);
    return true;
}

bool open(Call& c) {
    if (!c.game.open(c.argument(1))) return c.fail("no scene class '" + c.argument(1) + "'");
    return true;
}

// Restarts the random sequence from this point in the script; what the game drew earlier stands.
bool seed(Call& c) {
    unsigned seed;
    if (!engine::parseNumber(c.argument(1), seed)) return c.fail("'seed' needs a whole number from 0 to 4294967295");
    engine::seedGameRandom(seed);
    return true;
}

// "on" or "off" into `on`; false (after saying so) for anything else.
bool onOff(Call& c, bool& on) {
    const std::string& word = c.argument(1);
    if (word != "on" && word != "off") return c.fail("'" + c.command() + "' needs on or off");
    on = word == "on";
    return true;
}

bool ads(Call& c) {
    bool on;
    if (!onOff(c, on)) return false;
    // Sets a flag on the recording ads, so a plug-in passed in through Options is unaffected.
    // Turning it off leaves placements that are already ready as they are.
    c.game.ads().cacheMakesAvailable = on;
    return true;
}

// on and off switch the guard for links, while pass and fail answer a gate that is already showing
// and are an error when there is none.
bool gate(Call& c) {
    const std::string& word = c.argument(1);
    if (word == "on" || word == "off") {
        c.game.gate().setEnabled(word == "on");
        return true;
    }
    if (word != "pass" && word != "fail") return c.fail("'gate' needs pass, fail, on or off");
    if (!(word == "pass" ? c.game.passGate() : c.game.failGate()))
        return c.fail("no parental gate is showing (it appears on the frame after a link is asked for)");
    return true;
}

bool backButton(Call& c) {
    bool on;
    if (!onOff(c, on)) return false;
    c.game.showBackButton(on);
    return true;
}

bool node(Call& c) {
    engine::Node* n = c.game.node(c.argument(1));
    if (!n) return c.fail("no node named '" + c.argument(1) + "' in the running scene");
    writeLine(c.out, HeadlessGame::describe(*n));
    return true;
}

bool shot(Call& c) {
    if (!c.shot) return c.fail("this build cannot render screenshots");
    // The renderer writes its own message into the same error string that the script loop prints.
    return c.shot(c.argument(1), c.error);
}

struct Command {
    std::string_view name;
    std::size_t arguments;  // how many words follow the command
    bool (*run)(Call&);
};

// A new command needs a row here. Handlers index their words without checking, so the count must
// cover the highest argument they read.
constexpr Command kCommands[] = {
    {"wait", 1, &wait},
    {"frames", 1, &frames},
    {"tap", 2, &touchAt<&HeadlessGame::tap>},
    {"down", 2, &touchAt<&HeadlessGame::down>},
    {"move", 2, &touchAt<&HeadlessGame::move>},
    {"up", 2, &touchAt<&HeadlessGame::up>},
    {"back", 0, &plain<&HeadlessGame::back>},
    {"background", 0, &plain<&HeadlessGame::background>},
    {"foreground", 0, &plain<&HeadlessGame::foreground>},
    {"dump", 0, &dump},
    {"reward", 1, &reward},
    {"set", 2, &setInt},
    {"setbool", 2, &setBool},
    {"open", 1, &open},
    {"seed", 1, &seed},
    {"ads", 1, &ads},
    {"gate", 1, &gate},
    {"backbutton", 1, &backButton},
    {"node", 1, &node},
    {"shot", 1, &shot},
};

}  // namespace

// Lines with no words succeed without touching the game. The error string is written only on
// failure.
bool Simulator::runLine(const std::string& line, std::string& error) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) return true;
    const std::string& name = w[0];
    const auto* command =
        std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return c.name == name; });
    if (command == std::end(kCommands)) {
        error = "unknown command '" + name + "'";
        return false;
    }
    // The command itself is one of the words: "set coin" has 2 where 3 are needed, and is refused
    // with "'set' takes 2 arguments".
    if (w.size() != command->arguments + 1) {
        const std::size_t n = command->arguments;
        error = "'" + name + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
        return false;
    }
    Call call{game_, out_, shot, w, error};
    return command->run(call);
}

// Blank and comment lines count towards the number in a message, so it matches the script as seen
// in an editor.
int Simulator::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string error;
        if (!runLine(line, error)) {
            err_ << scriptName << ":" << number << ": " << error << std::endl;
            return 2;
        }
        // Checked after each good line, so the rest of the script is skipped once the game has
        // ended. The final state line is written first, carrying the calls not yet dumped.
        if (auto status = game_.exitStatus()) {
            writeLine(out_, game_.dump());
            return *status;
        }
    }
    return 0;
}

}  // namespace headless
