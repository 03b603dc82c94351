// Where the desktop game finds its assets and keeps its files.
#pragma once

#include <filesystem>

namespace sdl {

// WB_ASSET_DIR when set; else the installed layout beside the executable
// (../share/games/whiskerbay/assets), else the build tree's (assets next to it).
std::filesystem::path findAssetDir();
// The save file in the user's data directory (SDL_GetPrefPath for the game);
// empty when there is no such directory.
std::filesystem::path defaultStoreFile();
// The small settings file kept beside a save file (none without a save file).
std::filesystem::path settingsFileBeside(const std::filesystem::path& storeFile);

// The desktop's own settings (not the game's): remembered between runs.
struct DesktopSettings {
    bool fullscreen = false;
    // "parental-gate=0": links out of the game open without the grown-up gate.
    bool parentalGate = true;
    // "sound=0": every sound of the game is off (the M key, the page's mute control).
    bool sound = true;
};
DesktopSettings loadSettings(const std::filesystem::path& file);
// False when the file cannot be written (the setting then lasts this run only).
bool saveSettings(const std::filesystem::path& file, const DesktopSettings& settings);

}  // namespace sdl
