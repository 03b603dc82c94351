// whiskerbay-shot: runs the game headless in simulated time and saves one frame
// as a PNG, drawn by the same renderer as the desktop window, with its filtering, in a
// hidden window of SDL's offscreen video driver (so no display is needed).
//
//   whiskerbay-shot --at SECONDS [--script FILE] [--size WxH[@RATIO]] [--seed N] OUT.png
//
// --size: the window in points and, after @, its pixel ratio (844x390@3 is
// a phone's 2532 x 1170 pixels); any shape.
//
// The script's commands (the simulator's language) run first, then SECONDS of
// game time pass, then the frame is drawn.
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/number_text.h"
#include "platform/headless/simulator.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/software_canvas.h"
#include "shell/game_link.h"

namespace {

int usage(const std::string& why) {
    if (!why.empty()) std::cerr << "whiskerbay-shot: " << why << "\n";
    std::cerr << "usage: whiskerbay-shot --at SECONDS [--script FILE] [--size WxH[@RATIO]] [--seed N] OUT.png\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, scriptPath;
    double at = -1;
    int width = 1096, height = 640;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            usage("");
            return 0;
        }
        if (a == "--at" || a == "--script" || a == "--size" || a == "--seed") {
            if (i + 1 >= argc) return usage(a + " needs a value");
            std::string v = argv[++i];
            if (a == "--at" && !(engine::parseNumber(v, at) && at >= 0))
                return usage("--at needs a number of seconds >= 0, not '" + v + "'");
            if (a == "--size" && !engine::parseScreenSize(v, width, height))
                return usage("--size needs WxH or WxH@RATIO, not '" + v + "'");
            if (a == "--seed" && !engine::parseNumber(v, seed))
                return usage("--seed needs a whole number, not '" + v + "'");
            if (a == "--script") scriptPath = v;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (out.empty()) {
            out = a;
        } else {
            return usage("only one output file, please");
        }
    }
    if (at < 0) return usage("--at SECONDS is required");
    if (out.empty()) return usage("the output file OUT.png is missing");

    std::ifstream script;
    if (!scriptPath.empty()) {
        script.open(scriptPath);
        if (!script) {
            std::cerr << "whiskerbay-shot: cannot read script '" << scriptPath << "': " << std::strerror(errno) << "\n";
            return 2;
        }
    }
    sdl::SdlLibraries libraries(0);
    if (!libraries.ok()) {
        std::cerr << "whiskerbay-shot: cannot start SDL: " << libraries.error() << "\n";
        return 1;
    }
    headless::HeadlessGame::Options options;
    sdl::FontCache fonts(options.assetDir);
    sdl::TtfTextMeasurer text(fonts);
    options.text = &text;
    options.seed = seed;
    headless::HeadlessGame game(whiskerbayGame(), options);
    headless::Simulator sim(game, std::cout, std::cerr);
    if (script.is_open()) {
        int status = sim.run(script, scriptPath);
        if (status == 2 || game.exitStatus()) {
            std::cerr << "whiskerbay-shot: the script " << (status == 2 ? "failed" : "ended the game")
                      << "; no picture\n";
            return status == 2 ? 2 : 1;
        }
    }
    game.wait(at);
    std::unique_ptr<sdl::Canvas> canvas = sdl::makeShotCanvas(width, height, fonts, options.assetDir);
    std::string error;
    if (!canvas->ok()) error = canvas->error();
    else canvas->draw(game.runtime().stage());
    if (!error.empty() || !canvas->savePng(out, error)) {
        std::cerr << "whiskerbay-shot: " << error << "\n";
        return 1;
    }
    return 0;
}
