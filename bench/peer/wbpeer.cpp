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
// whole time in ms (the drawing waited for), the time from its start to the
// next frame's start, and the process's CPU time (every thread's, the
// rasteriser's too) per frame, where the platform has that clock, and the
// output pixels the last frame left out of pictures for being covered by later
// opaque ones, and the drawable's size. --save writes the last frame as drawn;
// --high-dpi makes the window at the screen's pixel ratio (in a browser page,
// the ratio the page offers), as the game's window is. The same program runs in a browser page
// (bench/web), where the page's animation frames call the frames.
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
#include "peer/frame_loop.h"
#include "platform/headless/headless_game.h"
#include "platform/headless/simulator.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/software_canvas.h"
#include "platform/sdl/render/window_buffers.h"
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
    std::filesystem::path assetDir;    // the game's pictures and fonts; empty: the build's
    std::filesystem::path script;      // tour only
    std::filesystem::path save;        // where to save the last frame (BMP), if anywhere
    bool highDpi = false;              // the window at the screen's pixel ratio
};

constexpr const char* kUsage =
    "usage: wbpeer (sprites N | level | fill M | tour SCRIPT) [--renderer software|opengl]\n"
    "              [--size WxH] [--filter linear|nearest] [--fill-saving on|off] [--cut-covered on|off]\n"
    "              [--warmup F] [--frames F] [--save LAST.bmp] [--assets DIR] [--high-dpi on|off]\n"
    "              --fixture DIR\n";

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
        else if (flag == "--assets") o.assetDir = value;
        else if (flag == "--filter" && (value == "linear" || value == "nearest")) o.filter = value;
        else if (flag == "--fill-saving" && (value == "on" || value == "off")) o.fillSaving = value == "on";
        else if (flag == "--cut-covered" && (value == "on" || value == "off")) o.cutCovered = value == "on";
        else if (flag == "--save") o.save = value;
        else if (flag == "--high-dpi" && (value == "on" || value == "off")) o.highDpi = value == "on";
        else return false;
    }
    return i == args.size() && o.frames > 0 && !o.fixtureDir.empty();
}

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The process's CPU time, every thread's; negative where the platform has no
// such clock (a browser page).
double cpuMs() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return -1;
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

// One workload on one renderer, frame by frame: warm-up frames, then measured
// ones, then one JSON line of every measured frame's times.
class PeerRun {
public:
    PeerRun(SDL_Renderer* renderer, const Options& o)
        : renderer_(renderer),
          o_(o),
          game_(whiskerbayGame(), gameOptions(o)),
          fonts_(assetDir(o)),
          scenes_(renderer, fonts_, assetDir(o)),
          simulator_(game_, simulatorOutput_, std::cerr),
          warmup_(o.warmup),
          frames_(o.frames) {
        scenes_.setFillSaving(o.fillSaving);
        scenes_.setCutCovered(o.cutCovered);
        update_ = [this] { game_.runtime().frame(); };
        draw_ = [this] {
            scenes_.drawStage(game_.runtime().stage());
            scenes_.finishFrame();
        };
        timeCpu_ = cpuMs() >= 0;
    }

    // Stages the workload; false (with a message) when it cannot be.
    bool stage() {
        if (o_.workload == "tour") {
            if (!readTour(o_.script, tour_)) return refuse(o_.script.c_str(), "cannot read the script");
            warmup_ = 0;
            frames_ = static_cast<int>(tour_.size());
            update_ = [this] { tourFrame(); };
        } else if (o_.workload == "sprites") {
            bench::openSpriteField(game_, o_.count, "sprite.png", false);
        } else if (o_.workload == "level") {
            restage_ = [this] { return game_.open("Play2") && bench::catchReelingIn(game_); };
            windowFrames_ = 120;
            left_ = windowFrames_;
            if (!restage_()) return refuse("level", "Play2 could not be opened and staged");
        } else {
            fillTexture_.reset(IMG_LoadTexture(renderer_, (o_.fixtureDir / "sprite.png").c_str()));
            if (!fillTexture_) return refuse("sprite.png", IMG_GetError());
            quads_ = std::make_unique<FillQuads>(renderer_, fillTexture_.get(), o_.count, o_.width, o_.height);
            update_ = [] {};
            draw_ = [this] { quads_->draw(); };
        }
        return true;
    }

    // Runs and times one frame; false once the last one ran or one failed.
    bool frame() {
        if (windowFrames_ && left_-- == 0) {
            if (!restage_()) return refuse("level", "restaging failed");
            left_ = windowFrames_ - 1;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        const double t0 = nowMs(), c0 = timeCpu_ ? cpuMs() : 0;
        update_();
        const double t1 = nowMs();
        draw_();
        const bool last = done_ + 1 == warmup_ + frames_;
        if (!o_.save.empty() && last && !saveFrame(renderer_, o_.save)) return refuse(o_.save.c_str(), SDL_GetError());
        SDL_RenderPresent(renderer_);
        bench::waitForDrawing(renderer_);
        const double t2 = nowMs(), c2 = timeCpu_ ? cpuMs() : 0;
        if (done_++ >= warmup_) {
            if (timeCpu_) cpuMsPerFrame_.push_back(c2 - c0);
            updateMs_.push_back(t1 - t0);
            drawMs_.push_back(t2 - t1);
            frameMs_.push_back(t2 - t0);
            if (previousStart_ >= 0) intervalMs_.push_back(t0 - previousStart_);
        }
        previousStart_ = t0;
        return !last;
    }

    // Prints the measured frames; the program's exit status.
    int report() const {
        if (status_ != 0) return status_;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        std::printf("{\"peer\":\"ours\",\"workload\":\"%s\",\"count\":%d,\"renderer\":\"%s\",\"size\":\"%dx%d\",",
                    o_.workload.c_str(), o_.count, info.name ? info.name : "?", o_.width, o_.height);
        printSeries("update", updateMs_, false);
        printSeries("draw", drawMs_, false);
        printSeries("frame", frameMs_, false);
        printSeries("interval", intervalMs_, !timeCpu_);
        if (timeCpu_) printSeries("cpu", cpuMsPerFrame_, true);
        std::printf(",\"leftOut\":%lld", scenes_.coveredPixelsLeftOut());
        if (!sceneOfFrame_.empty()) {
            printStrings("scene", sceneOfFrame_);
            printStrings("changing", changingOfFrame_);
        }
        int outputW = 0, outputH = 0;
        SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
        std::printf(",\"output\":\"%dx%d\"}\n", outputW, outputH);
        std::fflush(stdout);
        return 0;
    }

private:
    static headless::HeadlessGame::Options gameOptions(const Options& o) {
        headless::HeadlessGame::Options options;
        options.launch = o.workload == "tour";
        options.assetDir = assetDir(o);
        return options;
    }
    static std::filesystem::path assetDir(const Options& o) {
        if (o.workload == "sprites") return o.fixtureDir;
        return o.assetDir.empty() ? headless::defaultAssetDir() : o.assetDir;
    }

    bool refuse(const char* what, const char* why) {
        status_ = fail(what, why);
        return false;
    }

    void tourFrame() {
        for (const std::string& line : tour_[sceneOfFrame_.size()]) {
            std::string error;
            if (!simulator_.runLine(line, error)) std::fprintf(stderr, "wbpeer: %s: %s\n", line.c_str(), error.c_str());
        }
        game_.frames(1);
        sceneOfFrame_.push_back(game_.sceneClass());
        changingOfFrame_.push_back(game_.runtime().stage().inTransition() ? "1" : "0");
    }

    SDL_Renderer* renderer_;
    const Options o_;
    headless::HeadlessGame game_;  // headless but for the picture: its services record, time is ours
    sdl::FontCache fonts_;
    sdl::SceneRenderer scenes_;
    std::ostringstream simulatorOutput_;
    headless::Simulator simulator_;
    std::function<void()> update_, draw_;
    std::function<bool()> restage_ = [] { return true; };
    int windowFrames_ = 0;  // frames between restagings; 0 never
    int left_ = 0;          // frames left before the next restaging
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> fillTexture_{nullptr, SDL_DestroyTexture};
    std::unique_ptr<FillQuads> quads_;
    std::vector<std::vector<std::string>> tour_;
    std::vector<std::string> sceneOfFrame_, changingOfFrame_;
    int warmup_, frames_;
    int done_ = 0;  // frames run so far, warm-up included
    int status_ = 0;
    bool timeCpu_ = true;  // the platform has a process CPU clock
    double previousStart_ = -1;
    std::vector<double> updateMs_, drawMs_, frameMs_, intervalMs_, cpuMsPerFrame_;
};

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
    // The window the game makes, on the desktop and in the browser alike.
    sdl::askForColourOnlyWindow();
    SDL_Window* window = SDL_CreateWindow(
        "wbpeer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o.width, o.height,
        (o.renderer == "software" ? 0 : SDL_WINDOW_OPENGL) | (o.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!window) return fail("no window", SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return fail("no renderer", SDL_GetError());
    // Lives as long as its frames run: in a browser page, past the end of main.
    static std::unique_ptr<PeerRun> run;
    run = std::make_unique<PeerRun>(renderer, o);
    if (!run->stage()) return 1;
    return bench::runFrames([] { return run->frame(); },
                            [window, renderer] {
                                const int status = run->report();
                                run.reset();
                                SDL_DestroyRenderer(renderer);
                                SDL_DestroyWindow(window);
                                return status;
                            });
}
