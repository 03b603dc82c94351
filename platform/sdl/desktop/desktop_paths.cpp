// Asset and data locations, and the desktop settings file.
#include "platform/sdl/desktop/desktop_paths.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL.h>

namespace sdl {

std::filesystem::path findAssetDir() {
    if (const char* dir = std::getenv("WB_ASSET_DIR"); dir && *dir) return dir;
    std::filesystem::path base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    std::error_code ec;
    for (auto candidate : {base / ".." / "share" / "whiskerbay" / "assets", base / "assets"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    return base / "assets";
}

std::filesystem::path defaultStoreFile() {
    char* p = SDL_GetPrefPath("", "whiskerbay");
    if (!p) return {};
    std::filesystem::path file = std::filesystem::path(p) / "store";
    SDL_free(p);
    return file;
}

std::filesystem::path settingsFileBeside(const std::filesystem::path& storeFile) {
    return storeFile.parent_path() / "desktop-settings";
}

DesktopSettings loadSettings(const std::filesystem::path& file) {
    DesktopSettings s;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line == "fullscreen=1") s.fullscreen = true;
        else if (line == "parental-gate=0") s.parentalGate = false;
    return s;
}

bool saveSettings(const std::filesystem::path& file, const DesktopSettings& settings) {
    std::ofstream out(file, std::ios::trunc);
    out << "fullscreen=" << (settings.fullscreen ? 1 : 0) << "\n";
    out << "parental-gate=" << (settings.parentalGate ? 1 : 0) << "\n";
    return static_cast<bool>(out.flush());
}

}  // namespace sdl
