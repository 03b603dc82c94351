// whiskerbay-sim: the whole game headless, driven by a script of commands.
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "apps/cards/whiskerbay_cards.h"
#include "engine/number_text.h"
#include "platform/headless/simulator.h"
#include "platform/sdl/desktop/house_ads.h"
#include "platform/sdl/desktop/reward_video.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/software_canvas.h"
#include "platform/store/durable_store.h"
#include "shell/game_link.h"

namespace {
int usage(const char* why) {
    if (why) std::cerr << "whiskerbay-sim: " << why << "\n";
    std::cerr
        << "usage: whiskerbay-sim [--store FILE] [--seed N] [--shot-size WxH[@RATIO]] [--desktop-cards] [SCRIPT|-]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath = "-", storePath;
    unsigned seed = 1;
    int shotWidth = 1096, shotHeight = 640;
    bool desktopCards = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--shot-size") {
            if (i + 1 >= argc || !engine::parseScreenSize(argv[++i], shotWidth, shotHeight))
                return usage("--shot-size needs WxH or WxH@RATIO");
        } else if (a == "--desktop-cards") {
            desktopCards = true;
        } else if (a == "--store" || a == "--seed") {
            if (i + 1 >= argc) return usage((a + " needs a value").c_str());
            std::string v = argv[++i];
            if (a == "--store") storePath = v;
            else {
                if (!engine::parseNumber(v, seed))
                    return usage(("--seed needs a whole number, not '" + v + "'").c_str());
            }
        } else if (a == "--help" || a == "-h") {
            usage(nullptr);
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else {
            scriptPath = a;
        }
    }
    std::unique_ptr<store::DurableStore> saves;
    if (!storePath.empty()) {
        saves = std::make_unique<store::DurableStore>(storePath);
        store::LoadResult loaded = saves->load();
        if (!loaded.warning.empty()) std::cerr << loaded.warning << "\n";
        if (!loaded.usable()) return 2;
    }

    std::ifstream file;
    std::istream* script = &std::cin;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "whiskerbay-sim: cannot read script '" << scriptPath << "': " << std::strerror(errno) << "\n";
            return 2;
        }
        script = &file;
    }
    headless::HeadlessGame::Options options;
    options.seed = seed;
    options.store = saves.get();
    const engine::GameLink link = whiskerbayGame();
    const sdl::CardArt cards = whiskerbayCards();
    // With --desktop-cards the desktop's own cards show as in the window, so
    // they can be looked at and shot: its house ads serve the game's ad words,
    // and its rewarded video plays over the reward scene. Without it the ad
    // words are only recorded and a script answers the reward scene with `reward`.
    sdl::HouseAds houseAds(true, cards);
    if (desktopCards) options.ads = &houseAds;
    headless::HeadlessGame game(link, options);
    headless::Simulator sim(game, std::cout, std::cerr);
    std::unique_ptr<sdl::RewardVideo> video;
    if (desktopCards)
        video = std::make_unique<sdl::RewardVideo>(
            game.runtime().stage(), link.isRewardScene,
            [&game](const engine::Value& report) { return game.reward(report); }, cards);
    // `shot FILE.png` draws the frame with the desktop renderer and its filtering
    // (a hidden offscreen window, no display); SDL starts only when a script takes its first picture.
    std::unique_ptr<sdl::SdlLibraries> libraries;
    std::unique_ptr<sdl::FontCache> fonts;
    std::unique_ptr<sdl::Canvas> canvas;
    sim.shot = [&](const std::string& file, std::string& error) {
        if (!libraries) {
            libraries = std::make_unique<sdl::SdlLibraries>(0);
            fonts = std::make_unique<sdl::FontCache>(options.assetDir);
            canvas = sdl::makeShotCanvas(shotWidth, shotHeight, *fonts, options.assetDir);
        }
        if (!libraries->ok()) return error = "cannot start SDL: " + libraries->error(), false;
        if (!canvas->ok()) return error = canvas->error(), false;
        canvas->draw(game.runtime().stage());
        return canvas->savePng(file, error);
    };
    return sim.run(*script, scriptPath == "-" ? "<stdin>" : scriptPath);
}
