// Drives a preparation scene in the headless game: opens it over a chosen
// store, taps named nodes at the centre of their boxes (whatever the image
// sizes are), and reads what the scene stored, showed and played.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/menu.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace prep_test {

inline headless::HeadlessGame::Options unlaunched(engine::KeyValueStore* saves) {
    headless::HeadlessGame::Options o;
    o.launch = false;
    o.store = saves;
    return o;
}

class PrepDriver {
public:
    // Over `saves`, or over a fresh in-memory store.
    explicit PrepDriver(engine::KeyValueStore* saves = nullptr) : game(whiskerbayGame(), unlaunched(saves)) {}

    // Writes the keys, then opens the scene and runs one frame.
    void open(const std::string& scene, const std::map<std::string, int>& keys = {}) {
        for (auto& [k, v] : keys) game.store().setInt(k, v);
        ASSERT_TRUE(game.open(scene)) << scene;
        game.frames(1);
    }

    engine::Node* node(const std::string& name) {
        engine::Node* n = game.node(name);
        EXPECT_NE(n, nullptr) << "no node " << name;
        return n;
    }
    bool shown(const std::string& name) {
        engine::Node* n = node(name);
        return n && n->visibleInTree();
    }
    std::string image(const std::string& name) {
        auto* s = dynamic_cast<engine::Sprite*>(node(name));
        return s ? s->image() : "";
    }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<engine::TextLabel*>(node(name));
        return t ? t->text() : "";
    }
    // The centre of the node's box, in scene coordinates.
    engine::Vec2 centre(const std::string& name) {
        engine::Node* n = node(name);
        if (!n) return {};
        engine::Rect box = n->boundingBox();
        engine::Vec2 mid{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        return n->parent() ? n->parent()->sceneTransform().apply(mid) : mid;
    }
    void tap(const std::string& name) {
        engine::Vec2 p = centre(name);
        game.tap(p.x, p.y);
    }
    int key(const std::string& k) { return game.store().getInt(k, 0); }
    bool hasKey(const std::string& k) { return game.store().intValues().count(k) > 0; }

    // Effects played since the last call.
    std::vector<std::string> sounds() {
        auto s = std::move(game.audio().sounds);
        game.audio().sounds.clear();
        return s;
    }
    // `coins` in the rod scene, design k = 2 (50 coins) refused, then the mini
    // store's video item pushes the reward scene.
    void pushRewardScene(int coins) {
        open("Play1a", {{"coin", coins}});
        tap("listButton");
        game.wait(0.6);
        tap("designButtons[2]");
        game.wait(1.1);
        tap("buyButton");
        game.wait(1.1);
        tap("storeButtons[0]");
        game.frames(1);
        ASSERT_EQ(game.sceneClass(), "Reward_Video");
        ASSERT_EQ(engine::stage().stack().size(), 2u);
        game.audio().sounds.clear();
    }

    static bool contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    headless::HeadlessGame game;
};

}  // namespace prep_test
