// The few things the SDL2 game does differently in a desktop window and in a
// browser page. Everything else is the same code. Each build links exactly one
// implementation of these: desktop_seams.cpp here, platform/web/browser_seams.cpp
// in the web build.
#pragma once

#include <functional>
#include <string>

#include "engine/screen_fit.h"

namespace store {
class FileOps;
}

namespace sdl {

// What one frame of the game asks of whoever drives the frames.
struct FramePace {
    bool finished = false;         // the game is over: no more frames
    bool idle = false;             // nothing moves (in the background): wait for an event
    double secondsToNextTick = 0;  // when the next fixed step is due (0: the display paces us)
};

// Calls `frame` until it reports finished. The desktop loops here and returns
// then; the browser calls it once per animation frame and never returns.
void driveFrames(std::function<FramePace()> frame);

// The file operations the save goes through.
store::FileOps& saveFileOps();
// Whether the save's writes go to a writer thread (the desktop's, so the frame
// never waits for the disk) or stay on the frame's (the browser's, whose
// files live in memory and reach IndexedDB on their own, without threads).
bool savesOnAWriterThread();

// Output pixels at each edge of a `outputW` x `outputH` drawable that the
// game keeps its design area clear of: none on the desktop; in a browser the
// page's safe area (a notch, rounded corners) and what its toolbars cover.
engine::Insets keepClearInsets(int outputW, int outputH);

// Opens a link outside the game; false and `error` when it could not.
bool openLink(const std::string& url, std::string& error);

// Whether the files a scene of the named class draws with are at hand (the
// browser fetches most of them while the title plays; the desktop has all).
bool sceneFilesArrived(const std::string& sceneClass);
// Shows or hides the loading screen over a scene change that waits for files.
void showLoadingScreen(bool shown);

// How long the platform has already shown the game's splash picture on its
// own, in seconds, when the game starts (a browser page shows it while the
// program downloads; the desktop shows none): it counts toward the splash's hold.
double splashShownSeconds();

// What the page around the game in a browser asks of it: the sound on or off
// (the page's mute control), and the back button shown or hidden (where the
// page cannot count on a back key or gesture). The desktop has no page: it
// never asks.
struct PageRequests {
    std::function<void(bool on)> sound;
    std::function<void(bool shown)> backButton;
};
void listenToPage(PageRequests requests);
// Tells the page whether the sound is on, so its mute control shows it.
void tellPageSound(bool on);

}  // namespace sdl
