// The command-word bridge. Words are compared whole and case-sensitively in two
// groups: first the link words, then the ad words; the first match acts.
#include "bridge/private_message.h"

#include <array>
#include <string_view>

#include "bridge/store_links.h"
#include "engine/runtime.h"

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
    if (word == "rateUs") openLink(bridge::ownPageLink());
    else if (word == "moreGames") openLink(bridge::developerPageLink());
    else if (word == "Vibrate") {
    } else if (word == "icon1") openLink(bridge::promoPageLink(1));
    else if (word == "icon2") openLink(bridge::promoPageLink(2));
    else if (word == "icon3") openLink(bridge::promoPageLink(3));
    else if (word == "icon4") openLink(bridge::promoPageLink(4));
    else return false;
    return true;
}

void adWord(const std::string& word) {
    if (word == "cacheSlot2") {
        if (ads()) ads()->cache("home");
    } else if (word == "showSlot2") {
        showWithFallback("home", "gameover");
    } else if (word == "cacheSlot3") {
        if (ads()) ads()->cache("gameover");
    } else if (word == "showSlot3") {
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
