#include "platform/headless/simulator.h"

#include <sstream>
#include <vector>

#include "engine/number_text.h"
#include "engine/random.h"

namespace headless {
namespace {

// The longest stretch of game time one command may ask for: 100 hours, the
// longest run the monkey makes, which the simulator plays in about a minute.
// Anything longer could never finish in a run anyone waits for.
constexpr double kLongestWait = 100 * 3600;
constexpr int kMostFrames = 100 * 3600 * 60;

std::vector<std::string> words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

template <class State>
void writeLine(std::ostream& out, const State& state) {
    out << session::jsonLine(state) << std::endl;
}

}  // namespace

bool Simulator::runLine(const std::string& line, std::string& error) {
    std::vector<std::string> w = words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n) {
        if (w.size() == n + 1) return true;
        error = "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
        return false;
    };
    auto point = [&](float& x, float& y) {
        double a, b;
        if (!need(2)) return false;
        if (!engine::parseNumber(w[1], a) || !engine::parseNumber(w[2], b)) {
            error = "'" + cmd + "' needs two numbers";
            return false;
        }
        x = static_cast<float>(a);
        y = static_cast<float>(b);
        return true;
    };
    float x = 0, y = 0;
    if (cmd == "wait") {
        double s;
        if (!need(1)) return false;
        if (!engine::parseNumber(w[1], s) || s < 0 || s > kLongestWait)
            return error = "'wait' needs a number of seconds from 0 to 360000 (100 hours)", false;
        game_.wait(s);
    } else if (cmd == "frames") {
        int n;
        if (!need(1)) return false;
        if (!engine::parseNumber(w[1], n) || n < 0 || n > kMostFrames)
            return error = "'frames' needs a whole number from 0 to 21600000 (100 hours)", false;
        game_.frames(n);
    } else if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        if (!point(x, y)) return false;
        if (cmd == "tap") game_.tap(x, y);
        else if (cmd == "down") game_.down(x, y);
        else if (cmd == "move") game_.move(x, y);
        else game_.up(x, y);
    } else if (cmd == "back" || cmd == "background" || cmd == "foreground" || cmd == "dump") {
        if (!need(0)) return false;
        if (cmd == "back") game_.back();
        else if (cmd == "background") game_.background();
        else if (cmd == "foreground") game_.foreground();
        else writeLine(out_, game_.dump());
    } else if (cmd == "reward") {
        if (!need(1)) return false;
        if (w[1] == "nomap") game_.reward(engine::Value("nomap"));
        else if (w[1] == "-") game_.reward(engine::Value(engine::ValueMap{}));
        else game_.reward(engine::Value(engine::ValueMap{{"test_response", engine::Value(w[1])}}));
    } else if (cmd == "set" || cmd == "setbool") {
        int v;
        if (!need(2)) return false;
        if (!engine::parseNumber(w[2], v) || (cmd == "setbool" && v != 0 && v != 1))
            return error = cmd == "set" ? "'set' needs an integer value" : "'setbool' needs 0 or 1", false;
        if (cmd == "set") game_.store().setInt(w[1], v);
        else game_.store().setBool(w[1], v == 1);
    } else if (cmd == "open") {
        if (!need(1)) return false;
        if (!game_.open(w[1])) return error = "no scene class '" + w[1] + "'", false;
    } else if (cmd == "seed") {
        unsigned seed;
        if (!need(1)) return false;
        if (!engine::parseNumber(w[1], seed)) return error = "'seed' needs a whole number from 0 to 4294967295", false;
        engine::seedGameRandom(seed);
    } else if (cmd == "ads") {
        if (!need(1)) return false;
        if (w[1] != "on" && w[1] != "off") return error = "'ads' needs on or off", false;
        game_.ads().cacheMakesAvailable = w[1] == "on";
    } else if (cmd == "gate") {
        if (!need(1)) return false;
        if (w[1] == "on" || w[1] == "off") game_.gate().setEnabled(w[1] == "on");
        else if (w[1] != "pass" && w[1] != "fail") return error = "'gate' needs pass, fail, on or off", false;
        else if (!(w[1] == "pass" ? game_.passGate() : game_.failGate()))
            return error = "no parental gate is showing (it appears on the frame after a link is asked for)", false;
    } else if (cmd == "backbutton") {
        if (!need(1)) return false;
        if (w[1] != "on" && w[1] != "off") return error = "'backbutton' needs on or off", false;
        game_.showBackButton(w[1] == "on");
    } else if (cmd == "node") {
        if (!need(1)) return false;
        engine::Node* n = game_.node(w[1]);
        if (!n) return error = "no node named '" + w[1] + "' in the running scene", false;
        writeLine(out_, HeadlessGame::describe(*n));
    } else if (cmd == "shot") {
        if (!need(1)) return false;
        if (!shot) return error = "this build cannot render screenshots", false;
        if (!shot(w[1], error)) return false;
    } else {
        error = "unknown command '" + cmd + "'";
        return false;
    }
    return true;
}

int Simulator::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string error;
        if (!runLine(line, error)) {
            err_ << scriptName << ":" << number << ": " << error << std::endl;
            return 2;
        }
        if (auto status = game_.exitStatus()) {
            writeLine(out_, game_.dump());
            return *status;
        }
    }
    return 0;
}

}  // namespace headless
