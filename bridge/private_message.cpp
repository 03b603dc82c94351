// The command-word bridge. Words are compared whole and case-sensitively in two
// groups: first the link words, then the ad words; the first match acts.
#include "bridge/private_message.h"

#include <array>
#include <string_view>

#include "bridge/store_links.h"
#include "engine/runtime.h"
#include "names/game_names.h"

namespace {

void openLink(const std::string& url) {
    if (auto* urls = engine::runtime().services().urls) urls->open(url);
}

engine::AdPlugin* ads() { return engine::runtime().services().ads; }

// Shows the preferred placement, or asks for it to be loaded and shows the other one.
void showWithFallback(const std::string& preferred, const std::string& other) {
    engine::AdPlugin* plugin = ads();
    if (!plugin) return;
    if (plugin->isAvailable(preferred)) {
        plugin->show(preferred);
    } else {
        plugin->cache(preferred);
        plugin->show(other);
    }
}

// Returns true when the word belongs to the link group.
bool linkWord(const std::string& word) {
    if (word == names::word::kRateUs) openLink(bridge::ownPageLink());
    else if (word == names::word::kMoreGames) openLink(bridge::developerPageLink());
    else if (word == names::word::kVibrate) {
    } else if (word == names::word::kIcon1) openLink(bridge::promoPageLink(1));
    else if (word == names::word::kIcon2) openLink(bridge::promoPageLink(2));
    else if (word == names::word::kIcon3) openLink(bridge::promoPageLink(3));
    else if (word == names::word::kIcon4) openLink(bridge::promoPageLink(4));
    else return false;
    return true;
}

void adWord(const std::string& word) {
    if (word == names::word::kCacheSlot2) {
        if (ads()) ads()->cache("home");
    } else if (word == names::word::kShowSlot2) {
        showWithFallback("home", "gameover");
    } else if (word == names::word::kCacheSlot3) {
        if (ads()) ads()->cache("gameover");
    } else if (word == names::word::kShowSlot3) {
        showWithFallback("gameover", "home");
    }
    // "promo", "cacheSlot1", "showSlot1" and the banner words are accepted and do nothing.
}

}  // namespace

extern "C" {
void privateMessage(const char* text) {
    if (!engine::Runtime::exists() || !text) return;
    const std::string word = text;
    if (const auto& seen = engine::runtime().services().messageSent) seen(word);
    if (!linkWord(word)) adWord(word);
}
void logScreen(const char*) {}
void LogEvent() {}
}

void AllHelper::HandleMessage(std::string) {}
void AllHelper::RemoveAtIndex(int) {}
