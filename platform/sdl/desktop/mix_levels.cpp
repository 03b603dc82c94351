// Which kind of sound each of the game's sound files is.
#include "platform/sdl/desktop/mix_levels.h"

namespace sdl::mix {

Sound soundOf(const std::string& file) {
    if (file.rfind("m_random_", 0) == 0 || file == "h_name.mp3") return Sound::Voice;
    if (file == "m_water.mp3") return Sound::Sea;
    if (file == "m_scene_done.mp3") return Sound::PopupEntrance;
    if (file == "m_click.mp3") return Sound::Press;
    return Sound::Effect;
}

}  // namespace sdl::mix
