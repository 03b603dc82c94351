/*
 * Looping playback replaces the one remembered music track, one-shot playback joins the sound
 * list, and ad calls are logged as the action and its placement.
 */
#include "platform/headless/recording_services.h"

namespace headless {

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    if (loop) music = file;
    else sounds.push_back(file);
}

void RecordingAds::cache(const std::string& p) {
    calls.push_back("cache:" + p);
    if (cacheMakesAvailable) ready.insert(p);
}

bool RecordingAds::isAvailable(const std::string& p) {
    calls.push_back("available:" + p);
    return ready.count(p) > 0;
}

}  // namespace headless
