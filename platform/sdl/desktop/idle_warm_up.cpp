// Pictures registered, fonts opened and particle definitions read ahead.
#include "platform/sdl/desktop/idle_warm_up.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <SDL.h>

namespace sdl {
namespace {
// Idle frames between looks at the folder once everything found is done:
// about a second.
constexpr std::uint64_t kFramesBetweenLooks = 60;
// A frame's time for the work, after its first file's.
constexpr Uint64 kMsPerFrame = 2;

// In the order they are done: the fonts first, whose first use costs most.
enum class Kind { Font, ParticleDefinition, Picture, Other };

Kind kindOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".png" || ext == ".jpg") return Kind::Picture;
    if (ext == ".ttf" || ext == ".otf") return Kind::Font;
    return ext == ".plist" ? Kind::ParticleDefinition : Kind::Other;
}
}  // namespace

void IdleWarmUp::look() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(assetDir_, error)) {
        const std::filesystem::path name = entry.path().filename();
        if (kindOf(name) != Kind::Other && entry.is_regular_file(error) && seen_.insert(name).second)
            found.push_back(name);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return std::pair(kindOf(a), a) < std::pair(kindOf(b), b); });
    queue_.insert(queue_.end(), found.begin(), found.end());
}

void IdleWarmUp::warm(const std::filesystem::path& file) {
    switch (kindOf(file)) {
    case Kind::Picture: runtime_.textures().image(file.string()); break;
    case Kind::Font: fonts_.warmUp(file.string()); break;
    case Kind::ParticleDefinition: runtime_.particleDefinitions().read(file.string()); break;
    case Kind::Other: break;
    }
}

bool IdleWarmUp::step() {
    if (queue_.empty() && framesSinceLook_++ % kFramesBetweenLooks == 0) look();
    if (queue_.empty()) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 budget = SDL_GetPerformanceFrequency() * kMsPerFrame / 1000;
    do {
        warm(queue_.front());
        queue_.pop_front();
    } while (!queue_.empty() && SDL_GetPerformanceCounter() - start < budget);
    return true;
}

}  // namespace sdl
