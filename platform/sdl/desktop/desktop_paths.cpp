// Asset and data locations, and the desktop settings file.
#include "platform/sdl/desktop/desktop_paths.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include <SDL.h>

#include "platform/sdl/desktop/platform_seams.h"
#include "platform/store/durable_write.h"
#include "platform/store/file_ops.h"

namespace sdl {
namespace {

constexpr std::size_t kMaxSettingsBytes = 4096;

}  // namespace

std::filesystem::path findAssetDir() {
    if (const char* dir = std::getenv("WB_ASSET_DIR"); dir && *dir) return dir;
    std::filesystem::path base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    std::error_code ec;
    for (auto candidate : {base / ".." / "share" / "games" / "whiskerbay" / "assets", base / "assets"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    return base / "assets";
}

std::filesystem::path defaultStoreFile() {
    // An empty XDG_DATA_HOME means the same as none (the default under the
    // home folder), not a folder at the root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && !*data) ::unsetenv("XDG_DATA_HOME");
    char* p = SDL_GetPrefPath("", "whiskerbay");
    if (!p) return {};
    std::filesystem::path file = std::filesystem::path(p) / "store";
    SDL_free(p);
    return file;
}

std::filesystem::path settingsFileBeside(const std::filesystem::path& storeFile) {
    if (storeFile.empty()) return {};
    return storeFile.parent_path() / "desktop-settings";
}

// Read like the save: a small regular file only, never a FIFO or a device.
DesktopSettings loadSettings(const std::filesystem::path& file) {
    DesktopSettings s;
    std::string text;
    if (file.empty() || saveFileOps().readFile(file.string(), text, kMaxSettingsBytes) != 0) return s;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line == "fullscreen=1") s.fullscreen = true;
        else if (line == "parental-gate=0") s.parentalGate = false;
        else if (line == "sound=0") s.sound = false;
    return s;
}

// Written by the save's durable recipe: never through a link, owner-only, old or new after a crash.
bool saveSettings(const std::filesystem::path& file, const DesktopSettings& settings) {
    if (file.empty()) return false;
    const std::string text = std::string("fullscreen=") + (settings.fullscreen ? "1" : "0") + "\n" +
                             "parental-gate=" + (settings.parentalGate ? "1" : "0") + "\n" +
                             "sound=" + (settings.sound ? "1" : "0") + "\n";
    return store::replaceFile(saveFileOps(), file.string(), file.string() + ".tmp", text).ok();
}

}  // namespace sdl
