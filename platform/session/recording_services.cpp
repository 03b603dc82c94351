/*
 * Each call is noted in memory before it is handed to `forward`, if one is set. The lists only
 * grow here until dumpSession takes and empties them, while `music` is a state that stays from one
 * dump to the next.
 */
#include "platform/session/recording_services.h"

namespace session {

// Music that does not loop is logged as a sound and leaves `music` alone: looping "a" and then
// playing "b" once still reports "a".
void RecordingAudio::playMusic(const std::string& file, bool loop) {
    if (loop) music = file;
    else sounds.push_back(file);
    if (forward) forward->playMusic(file, loop);
}

void RecordingAudio::stopMusic() {
    music.reset();
    if (forward) forward->stopMusic();
}

void RecordingAudio::playEffect(const std::string& file) {
    sounds.push_back(file);
    if (forward) forward->playEffect(file);
}

void RecordingAudio::stopAllEffects() {
    sounds.push_back("<stop all>");
    if (forward) forward->stopAllEffects();
}

void RecordingUrls::open(const std::string& url) {
    opened.push_back(url);
    if (forward) forward->open(url);
}

void RecordingAds::initialise() {
    calls.push_back("initialise");
    if (forward) forward->initialise();
}

void RecordingAds::cache(const std::string& p) {
    calls.push_back("cache:" + p);
    if (cacheMakesAvailable) ready.insert(p);
    if (forward) forward->cache(p);
}

bool RecordingAds::isAvailable(const std::string& p) {
    calls.push_back("available:" + p);
    return forward ? forward->isAvailable(p) : ready.count(p) > 0;
}

void RecordingAds::show(const std::string& p) {
    calls.push_back("show:" + p);
    ready.erase(p);  // a shown ad is used up, as a network's is
    if (forward) forward->show(p);
}

}  // namespace session
