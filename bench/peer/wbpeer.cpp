// wbpeer: frame times of our engine drawn through the desktop renderer in a
// real window (run under Xvfb by run_peer.py), for one workload:
//   sprites N  the sprite field (N sprites of one 64 x 64 texture, ping-pong
//              move and full turn), the same workload as the LOVE fixture;
//   level      level 1 at its busiest (a catch reeling in, ten fish out);
//   fill M     M full-window quads of that texture in one geometry call and
//              no engine at all: what the machine fills;
//   tour FILE  the whole game from its splash, driven by a simulator script
//              (its `wait` and `frames` lines draw every frame), every frame
//              measured and tagged with the running scene, so the frames of
//              each scene change can be told from the others.
// Fixed 1/60 s step, vsync off, linear filtering (as the game draws) unless
// --filter nearest, SDL's draw batching on; warm-up frames then measured
// frames; prints one JSON line with every measured frame's update, draw and
// whole time in ms, the process's CPU time (every thread's, the rasteriser's
// too) per frame, and the output pixels the last frame left out of pictures
// for being covered by later opaque ones. --save writes the last frame as drawn.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/number_text.h"
#include "platform/headless/headless_game.h"
#include "platform/headless/simulator.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/software_canvas.h"
#include "shell/game_link.h"
#include "workloads.h"

namespace {

struct Options {
    std::string workload = "sprites";
    int count = 1000;
    std::string renderer = "opengl";
    int width = 1096, height = 640;
    int warmup = 60, frames = 600;
    std::string filter = "linear";
    bool fillSaving = true;            // off: each picture one blended quad over its stored pixels
    bool cutCovered = true;            // off: pictures keep the pixels later opaque parts cover
    std::filesystem::path fixtureDir;  // holds sprite.png
    std::filesystem::path script;      // tour only
    std::filesystem::path save;        // where to save the last frame (BMP), if anywhere
};

constexpr const char* kUsage =
    "usage: wbpeer (sprites N | level | fill M | tour SCRIPT) [--renderer software|opengl]\n"
    "              [--size WxH] [--filter linear|nearest] [--fill-saving on|off] [--cut-covered on|off]\n"
    "              [--warmup F] [--frames F] [--save LAST.bmp] --fixture DIR\n";

bool parse(int argc, char** argv, Options& o) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    if (i >= args.size()) return false;
    o.workload = args[i++];
    if (o.workload == "sprites" || o.workload == "fill") {
        if (i >= args.size()) return false;
        o.count = std::atoi(args[i++].c_str());
    } else if (o.workload == "tour") {
        if (i >= args.size()) return false;
        o.script = args[i++];
    } else if (o.workload != "level") {
        return false;
    }
    for (; i + 1 < args.size(); i += 2) {
        const std::string& flag = args[i];
        const std::string& value = args[i + 1];
        if (flag == "--renderer") o.renderer = value;
        else if (flag == "--size") {
            if (!engine::parseSize(value, o.width, o.height)) return false;
        } else if (flag == "--warmup") o.warmup = std::atoi(value.c_str());
        else if (flag == "--frames") o.frames = std::atoi(value.c_str());
        else if (flag == "--fixture") o.fixtureDir = value;
        else if (flag == "--filter" && (value == "linear" || value == "nearest")) o.filter = value;
        else if (flag == "--fill-saving" && (value == "on" || value == "off")) o.fillSaving = value == "on";
        else if (flag == "--cut-covered" && (value == "on" || value == "off")) o.cutCovered = value == "on";
        else if (flag == "--save") o.save = value;
        else return false;
    }
    return i == args.size() && o.frames > 0 && !o.fixtureDir.empty();
}

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool saveFrame(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return false;
    const bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) == 0 &&
        SDL_SaveBMP(frame, file.c_str()) == 0;
    SDL_FreeSurface(frame);
    return ok;
}

void printSeries(const char* name, const std::vector<double>& values, bool last) {
    std::printf("\"%s\":[", name);
    for (std::size_t i = 0; i < values.size(); ++i) std::printf(i ? ",%.4f" : "%.4f", values[i]);
    std::printf(last ? "]" : "],");
}

// One full-window quad of `texture` per step, all in one geometry call.
class FillQuads {
public:
    FillQuads(SDL_Renderer* renderer, SDL_Texture* texture, int quads, int w, int h)
        : renderer_(renderer), texture_(texture) {
        const float W = static_cast<float>(w), H = static_cast<float>(h);
        for (int q = 0; q < quads; ++q) {
            const int base = static_cast<int>(vertices_.size());
            const Uint8 a = static_cast<Uint8>(64 + q % 128);
            for (auto [x, y, u, v] : {std::array<float, 4>{0, 0, 0, 0}, {W, 0, 1, 0}, {W, H, 1, 1}, {0, H, 0, 1}})
                vertices_.push_back(SDL_Vertex{{x, y}, {255, 255, 255, a}, {u, v}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (!indices_.empty())
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

int fail(const char* what, const char* why) {
    std::fprintf(stderr, "wbpeer: %s: %s\n", what, why);
    return 1;
}

void printStrings(const char* name, const std::vector<std::string>& values) {
    std::printf(",\"%s\":[", name);
    for (std::size_t i = 0; i < values.size(); ++i) std::printf(i ? ",\"%s\"" : "\"%s\"", values[i].c_str());
    std::printf("]");
}

// A simulator script laid out frame by frame: the commands to run before each
// frame. `wait S` and `frames N` add frames; every other line runs before the
// next frame.
bool readTour(const std::filesystem::path& file, std::vector<std::vector<std::string>>& frames) {
    std::ifstream in(file);
    if (!in) return false;
    std::vector<std::string> pending;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#') continue;
        double amount = 0;
        if (command == "wait" || command == "frames") {
            if (!(words >> amount) || amount < 0) return false;
            const long count = command == "wait" ? std::lround(amount * 60) : std::lround(amount);
            for (long k = 0; k < count; ++k) {
                frames.push_back(std::move(pending));
                pending.clear();
            }
        } else {
            pending.push_back(line);
        }
    }
    return true;
}

// Runs the workload on `renderer` and prints its frame times.
int run(SDL_Renderer* renderer, const Options& o) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    // The game, headless but for the picture: its services record, time is ours.
    headless::HeadlessGame::Options gameOptions;
    gameOptions.launch = o.workload == "tour";
    if (o.workload == "sprites") gameOptions.assetDir = o.fixtureDir;
    headless::HeadlessGame game(whiskerbayGame(), gameOptions);
    sdl::FontCache fonts(gameOptions.assetDir);
    sdl::SceneRenderer scenes(renderer, fonts, gameOptions.assetDir);
    scenes.setFillSaving(o.fillSaving);
    scenes.setCutCovered(o.cutCovered);

    std::function<void()> update = [&] { game.runtime().frame(); };
    std::function<void()> draw = [&] {
        scenes.drawStage(game.runtime().stage());
        scenes.finishFrame();
    };
    std::function<bool()> restage = [] { return true; };
    int windowFrames = 0;  // frames between restagings; 0 never
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> fillTexture(nullptr, SDL_DestroyTexture);
    std::unique_ptr<FillQuads> quads;
    std::vector<std::vector<std::string>> tour;
    std::ostringstream simulatorOutput;
    headless::Simulator simulator(game, simulatorOutput, std::cerr);
    std::vector<std::string> sceneOfFrame, changingOfFrame;
    int warmup = o.warmup, frames = o.frames;
    if (o.workload == "tour") {
        if (!readTour(o.script, tour)) return fail(o.script.c_str(), "cannot read the script");
        warmup = 0;
        frames = static_cast<int>(tour.size());
        update = [&] {
            for (const std::string& line : tour[sceneOfFrame.size()]) {
                std::string error;
                if (!simulator.runLine(line, error))
                    std::fprintf(stderr, "wbpeer: %s: %s\n", line.c_str(), error.c_str());
            }
            game.frames(1);
            sceneOfFrame.push_back(game.sceneClass());
            changingOfFrame.push_back(game.runtime().stage().inTransition() ? "1" : "0");
        };
    } else if (o.workload == "sprites") {
        bench::openSpriteField(game, o.count, "sprite.png", false);
    } else if (o.workload == "level") {
        restage = [&] { return game.open("Play2") && bench::catchReelingIn(game); };
        windowFrames = 120;
        if (!restage()) return fail("level", "Play2 could not be opened and staged");
    } else {
        fillTexture.reset(IMG_LoadTexture(renderer, (o.fixtureDir / "sprite.png").c_str()));
        if (!fillTexture) return fail("sprite.png", IMG_GetError());
        quads = std::make_unique<FillQuads>(renderer, fillTexture.get(), o.count, o.width, o.height);
        update = [] {};
        draw = [&] { quads->draw(); };
    }

    std::vector<double> updateMs, drawMs, frameMs, cpuMsPerFrame;
    for (int f = 0, left = windowFrames; f < warmup + frames; ++f, --left) {
        if (windowFrames && left == 0) {
            if (!restage()) return fail("level", "restaging failed");
            left = windowFrames;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        const double t0 = nowMs(), c0 = cpuMs();
        update();
        const double t1 = nowMs();
        draw();
        if (!o.save.empty() && f + 1 == warmup + frames && !saveFrame(renderer, o.save))
            return fail(o.save.c_str(), SDL_GetError());
        SDL_RenderPresent(renderer);
        const double t2 = nowMs(), c2 = cpuMs();
        if (f < warmup) continue;
        cpuMsPerFrame.push_back(c2 - c0);
        updateMs.push_back(t1 - t0);
        drawMs.push_back(t2 - t1);
        frameMs.push_back(t2 - t0);
    }
    std::printf("{\"peer\":\"ours\",\"workload\":\"%s\",\"count\":%d,\"renderer\":\"%s\",\"size\":\"%dx%d\",",
                o.workload.c_str(), o.count, info.name ? info.name : "?", o.width, o.height);
    printSeries("update", updateMs, false);
    printSeries("draw", drawMs, false);
    printSeries("frame", frameMs, false);
    printSeries("cpu", cpuMsPerFrame, true);
    std::printf(",\"leftOut\":%lld", scenes.coveredPixelsLeftOut());
    if (!sceneOfFrame.empty()) {
        printStrings("scene", sceneOfFrame);
        printStrings("changing", changingOfFrame);
    }
    std::printf("}\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderer.c_str());
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, o.filter.c_str());
    // Naming a driver turns SDL's batching off unless it is asked for; the game names none.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    sdl::SdlLibraries libraries(SDL_INIT_VIDEO);
    if (!libraries.ok()) return fail("cannot start SDL", libraries.error().c_str());
    SDL_Window* window = SDL_CreateWindow("wbpeer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o.width, o.height,
                                          o.renderer == "opengl" ? SDL_WINDOW_OPENGL : 0);
    if (!window) return fail("no window", SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return fail("no renderer", SDL_GetError());
    const int status = run(renderer, o);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return status;
}
