/*
 * Plays a headless game by alternating one random action with a short run of frames, and inspects
 * the scene stack, store and node counts as it goes. One loop sets the pace: an action is drawn,
 * frames advance, and each frame either ends in the checks or, if the game has exited, in a new
 * game on the same store. Actions, restarts and store changes draw from one seeded generator.
 * Findings and counters go straight into the caller's report, whose frame count also serves as the
 * clock for time limits and messages.
 */
#include "monkey.h"

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "engine/menu.h"
#include "engine/node.h"
#include "engine/number_text.h"
#include "engine/sprite.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace monkey {
namespace {

constexpr std::size_t kMaxViolations = 20;

// The fishing levels are Play2 to Play10 (Play1, Play1a and Play1b prepare the gear).
bool isLevel(const std::string& cls) {
    // The prefix test runs first, so the string has at least four characters when `substr(4)` is
    // taken. The lower bound of 2 keeps Play1 out.
    int n = 0;
    return cls.rfind("Play", 0) == 0 && engine::parseNumber(std::string_view(cls).substr(4), n) && n >= 2 && n <= 10;
}

// Things a child would tap: menu items that take touches, and visible pictures
// smaller than half the screen.
void collectTargets(engine::Node& n, std::vector<engine::Node*>& out) {
    // Returning here skips the whole subtree, so children of a hidden or zero-scaled node are not
    // offered either.
    if (!n.visible() || n.scaleX() == 0 || n.scaleY() == 0) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(&n)) {
        // An item that refuses touches is dropped without being tried as a picture, though its
        // children are still visited.
        if (item->takesTouches()) out.push_back(item);
    } else if (dynamic_cast<engine::Sprite*>(&n)) {
        engine::Size s = n.contentSize();
        // The limit is 350,720 square units: a 500 by 600 picture (300,000) qualifies, a
        // full-screen background does not. Empty sizes are left out.
        if (s.width * s.height > 0 && s.width * s.height < 1096.0f * 640.0f / 2) out.push_back(&n);
    }
    for (auto& c : n.children()) collectTargets(*c, out);
}

class Session {
public:
    Session(const Options& o, Report& r) : options_(o), report_(r), random_(o.seed) { start(); }

    // Input comes every 1 to 40 frames, at 60 frames to the simulated second, so one hour is
    // 216,000 frames. The run ends early once the violation list is full.
    void runFor(double seconds) {
        const auto frames = static_cast<std::uint64_t>(seconds * 60);
        while (report_.frames < frames && report_.violations.size() < kMaxViolations) {
            act();
            int steps = std::uniform_int_distribution<int>(1, 40)(random_);
            for (int i = 0; i < steps && report_.frames < frames; ++i) frame();
        }
        report_.simulatedSeconds = static_cast<double>(report_.frames) / 60.0;
    }

private:
    void start() {
        headless::HeadlessGame::Options o;
        o.seed = static_cast<unsigned>(random_());
        o.store = &store_;
        // The old game is destroyed before the next is built, so two never share the store or add
        // to the live node count together.
        game_.reset();
        game_ = std::make_unique<headless::HeadlessGame>(whiskerbayGame(), o);
        scene_.clear();
        // Clearing this makes the next check treat the new game's first scene as freshly entered.
        running_ = nullptr;
    }

    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    float coord(float max) { return std::uniform_real_distribution<float>(0, max)(random_); }

    void act() {
        headless::HeadlessGame& g = *game_;
        // A single roll picks the action, so each bound is cumulative: 0.60 to 0.92 gives a 32%
        // chance of a blind tap, and 0.965 upwards does nothing. In the reward scene the first
        // half goes to reports, leaving 0.5 to 0.6 for aimed taps.
        double roll = chance();
        if (scene_ == "Reward_Video" && roll < 0.5) {
            static const char* kinds[] = {"video_watched", "video_closed", "-", "nomap"};
            std::string kind = kinds[std::uniform_int_distribution<int>(0, 3)(random_)];
            if (kind == "nomap") g.reward(engine::Value("nomap"));
            else if (kind == "-") g.reward(engine::Value(engine::ValueMap{}));
            else g.reward(engine::Value(engine::ValueMap{{"test_response", engine::Value(kind)}}));
            ++report_.rewards;
        } else if (roll < 0.60) {
            std::vector<engine::Node*> targets;
            if (engine::Scene* s = g.runtime().stage().running()) collectTargets(*s, targets);
            // With no targets the turn passes without input; `size() - 1` would wrap round on an
            // empty list.
            if (!targets.empty()) {
                engine::Node* b = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
                // A node's position is relative to its parent, so the parent's transform turns it
                // into scene coordinates.
                engine::Vec2 p = b->parent()->sceneTransform().apply(b->position());
                g.tap(p.x, p.y);
                ++report_.taps;
            }
        } else if (roll < 0.92) {
            g.tap(coord(1096), coord(640));
            ++report_.taps;
        } else if (roll < 0.95) {
            g.down(coord(1096), coord(640));
            g.move(coord(1096), coord(640));
            g.up(coord(1096), coord(640));
            ++report_.drags;
        } else if (roll < 0.957) {
            g.back();
            ++report_.backs;
        } else if (roll < 0.965) {
            g.background();
            g.wait(chance() * 5);  // no game time passes
            g.foreground();
            ++report_.backgrounds;
        }
    }

    void frame() {
        game_->frames(1);
        ++report_.frames;
        if (game_->exitStatus()) {
            // Status 0 counts as an ordinary quit; both kinds of exit lead to a restart.
            if (*game_->exitStatus() != 0)
                violation("the game exited with status " + std::to_string(*game_->exitStatus()));
            ++report_.restarts;
            // The new game has not run a frame yet, so the checks wait for the next one.
            start();
            return;
        }
        check();
    }

    void violation(const std::string& what) {
        // The cap is tested here too, because `runFor` looks at it only between actions and many
        // frames can fail before then.
        if (report_.violations.size() >= kMaxViolations) return;
        std::ostringstream s;
        s << "t=" << static_cast<double>(report_.frames) / 60.0 << " s in " << (scene_.empty() ? "?" : scene_) << ": "
          << what;
        report_.violations.push_back(s.str());
    }

    // One scene, with at most the reward scene and any parental gates (one per
    // link asked for) pushed over it.
    static bool wellStacked(const std::vector<engine::Scene*>& stack) {
        // The bottom scene may be of any class; only those above it are restricted. Play2 under
        // two ParentalGates and one Reward_Video passes, a second Reward_Video fails.
        if (stack.empty()) return false;
        int rewards = 0;
        for (std::size_t i = 1; i < stack.size(); ++i) {
            const char* cls = stack[i]->className();
            if (std::strcmp(cls, "Reward_Video") == 0) ++rewards;
            else if (std::strcmp(cls, "ParentalGate") != 0) return false;
        }
        return rewards <= 1;
    }

    void check() {
        engine::Stage& stage = game_->runtime().stage();
        if (!wellStacked(stage.stack()))
            violation("scene stack is not one scene (or the reward scene or parental gates over one): " +
                      std::to_string(stage.stack().size()));
        // Missing keys read as 0, which passes all three tests.
        int coin = store_.getInt("coin", 0), credit = store_.getInt("COINS", 0), level = store_.getInt("level", 0);
        if (coin < 0) violation("coin went negative: " + std::to_string(coin));
        if (credit != 0 && credit != 100) violation("COINS holds " + std::to_string(credit));
        if (level < 0 || level > 8) violation("level holds " + std::to_string(level));

        std::string cls = game_->sceneClass();
        // A replay builds a new scene of the same class: compare scenes, not names.
        if (stage.running() != running_ || stage.inTransition() != inTransition_) {
            bool fresh = stage.running() != running_;
            running_ = stage.running();
            sceneChanged(cls, fresh, stage.inTransition());
        }
        if (isLevel(cls) && !stage.inTransition()) {
            // Time counts from the frame the scene became the running one, transition included.
            // Past the limit, each frame without a popup reports again.
            double inLevel = static_cast<double>(report_.frames - enteredFrame_) / 60.0;
            bool popup = visible("failPopup") || visible("winPopup");
            // The longest level, made as kind as it gets after losses, lasts 200 s.
            if (inLevel > 205 && !popup) violation("a level ran 205 s without showing a popup");
        }
    }

    bool visible(const char* name) {
        engine::Node* n = game_->node(name);
        return n && n->visible();
    }

    // Called when the running scene changes and again when its transition starts or ends. The
    // entry is counted once, through `fresh`, while the node and texture checks wait until no
    // transition is under way.
    void sceneChanged(const std::string& cls, bool fresh, bool inTransition) {
        if (fresh) {
            ++report_.sceneChanges;
            ++report_.scenesEntered[cls];
            enteredFrame_ = report_.frames;
            // Between scenes, sometimes hand the player a different wallet or progress.
            if (chance() < 0.2) {
                store_.setInt("coin", std::uniform_int_distribution<int>(0, 400)(random_));
                store_.setInt("level", std::uniform_int_distribution<int>(0, 8)(random_));
                ++report_.storeWrites;
            }
        }
        // Set before the checks below so that their messages name the new scene.
        scene_ = cls;
        inTransition_ = inTransition;
        if (inTransition) return;
        // Once a scene has settled, nodes alive must not grow from one visit of
        // the same class to the next: what a scene builds is released with it.
        std::size_t nodes = engine::Node::liveCount();
        std::size_t textures = game_->runtime().textures().size();
        auto& seen = settled_[cls];
        // The first settled visit only sets the baseline. After a maximum of 500, 564 nodes pass
        // and become the new maximum, while 565 are reported.
        if (seen.visits > 0 && nodes > seen.maxNodes + 64)
            violation("live nodes grew from " + std::to_string(seen.maxNodes) + " to " + std::to_string(nodes));
        if (textures > 400) violation("texture cache holds " + std::to_string(textures) + " textures");
        seen.maxNodes = std::max(seen.maxNodes, nodes);
        ++seen.visits;
    }

    struct Settled {
        std::size_t maxNodes = 0;
        int visits = 0;
    };

    const Options& options_;
    Report& report_;
    // Every random choice comes from here in sequence, so adding or removing a draw changes all
    // later behaviour for a given seed.
    std::mt19937 random_;
    // Declared before `game_`, which holds a pointer to it, so that it is destroyed after the
    // game. It also keeps its values across restarts.
    store::MemoryStore store_;
    std::unique_ptr<headless::HeadlessGame> game_;
    std::string scene_;
    // Used only for comparison, never dereferenced, since the scene may be gone by the next check.
    const engine::Scene* running_ = nullptr;
    bool inTransition_ = false;
    std::uint64_t enteredFrame_ = 0;
    std::map<std::string, Settled> settled_;
};

}  // namespace

Report run(const Options& options) {
    Report report;
    Session session(options, report);
    session.runFor(options.hours * 3600);
    return report;
}

}  // namespace monkey
