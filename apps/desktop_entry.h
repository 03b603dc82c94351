// The desktop game's entry point in the game library: the launcher calls only
// this, as a phone's activity calls only the library's start hook.
#pragma once

extern "C" int whiskerbayDesktopMain(int argc, char** argv);
