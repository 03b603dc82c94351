// libFuzzer target for the command-word bridge, with a running headless game.
// The first byte says which ad placements have an ad ready (bit 0 "home",
// bit 1 "gameover"); the rest is the word. Whatever the word: the bridge sees
// it unchanged, opens at most one link and only for the exact link words, and
// calls the ad plug-in only for the exact ad words, in the documented order.
// A link opens only after the parental gate in front of it has been passed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/private_message.h"
#include "bridge/store_links.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

headless::HeadlessGame& game() {
    static headless::HeadlessGame* instance = [] {
        // The title screen runs, so the gate is pushed over a scene and popped back to it.
        auto* g = new headless::HeadlessGame(whiskerbayGame());
        g->wait(3);
        return g;
    }();
    return *instance;
}

const std::map<std::string, std::string>& linkWords() {
    static const std::map<std::string, std::string> links = {
        {"rateUs", bridge::ownPageLink()},   {"moreGames", bridge::developerPageLink()},
        {"icon1", bridge::promoPageLink(1)}, {"icon2", bridge::promoPageLink(2)},
        {"icon3", bridge::promoPageLink(3)}, {"icon4", bridge::promoPageLink(4)},
    };
    return links;
}

// A show word prefers its placement and falls back to the other one.
std::vector<std::string> showCalls(const std::string& preferred, const std::string& other, bool ready) {
    if (ready) return {"available:" + preferred, "show:" + preferred};
    return {"available:" + preferred, "cache:" + preferred, "show:" + other};
}

std::vector<std::string> expectedAdCalls(const std::string& word, bool homeReady, bool gameoverReady) {
    if (word == "cacheSlot2") return {"cache:home"};
    if (word == "showSlot2") return showCalls("home", "gameover", homeReady);
    if (word == "cacheSlot3") return {"cache:gameover"};
    if (word == "showSlot3") return showCalls("gameover", "home", gameoverReady);
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    headless::HeadlessGame& g = game();
    const bool homeReady = data[0] & 1, gameoverReady = data[0] & 2;
    std::string word(reinterpret_cast<const char*>(data) + 1, size - 1);
    word.resize(std::strlen(word.c_str()));  // the bridge takes a C string: the word ends at a NUL

    g.dump();  // clears the logs
    g.ads().ready.clear();
    if (homeReady) g.ads().ready.insert("home");
    if (gameoverReady) g.ads().ready.insert("gameover");

    privateMessage(word);

    check(g.bridgeWords() == std::vector<std::string>{word});
    check(g.urls().opened.empty());
    g.frames(1);  // the gate is pushed on the next frame
    auto link = linkWords().find(word);
    const bool gateShown = g.passGate();
    g.frames(1);  // and popped on the one after its pass
    check(gateShown == (link != linkWords().end()));
    if (gateShown) check(g.urls().opened == std::vector<std::string>{link->second});
    else check(g.urls().opened.empty());
    check(g.ads().calls == expectedAdCalls(word, homeReady, gameoverReady));
    return 0;
}
