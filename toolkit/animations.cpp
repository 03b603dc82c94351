// The animation helpers that start actions: the picture swap, button pulses,
// shakes and swings, the tooltip fade, the click bounce and the wandering
// sparkle.
#include <cstdlib>

#include "engine/random.h"
#include "engine/runtime.h"
#include "toolkit/animations.h"

using namespace engine;

// The texture cache reuses a file already loaded; the sprite takes the image's size.
void Animations::changetexture(Sprite* sprite, const std::string& image) { sprite->setImage(image); }

void Animations::scaleUpDown2(Node* node) {
    node->run(act::forever(act::sequence(act::scaleTo(0.3, 1.2f), act::scaleTo(0.3, 1.0f))));
}

void Animations::rotatescalebutton(MenuItem* toggle) { rotatescalebutton(static_cast<Node*>(toggle)); }

void Animations::rotatescalebutton(Node* node) {
    node->setScale(0.1f);
    node->run(act::rotateBy(2.0, 360));
    node->run(act::scaleTo(2.0, 4.0f));
    node->run(act::forever(act::sequence(act::scaleTo(0.5, 0.9f), act::scaleTo(0.5, 1.0f))));
}

void Animations::shake(Node* node, float dx, float dy, float duration) {
    node->run(act::forever(act::sequence(act::moveBy(duration, {dx, dy}), act::moveBy(duration, {-dx, -dy}))));
}

// One relative step, then four absolute corners in the parent's space.
void Animations::ContinousShake(Node* node, float a, float b) {
    node->run(
        act::forever(act::sequence(act::moveBy(0.1, {a, b}), act::moveTo(0.1, {-a, b}), act::moveTo(0.1, {-a, -b}),
                                   act::moveTo(0.1, {a, -b}), act::moveTo(0.1, {a, b}))));
}

void Animations::RotatUpDown(Node* node, float duration, float angle) {
    node->run(act::forever(act::sequence(act::rotateTo(duration, angle), act::rotateTo(duration, 0),
                                         act::rotateTo(duration, -angle), act::rotateTo(duration, 0))));
}

void Animations::hammaring(Node* node) {
    node->run(act::forever(act::sequence(act::rotateTo(1.0, 30), act::rotateTo(0.3, -30), act::rotateTo(0.3, 0))));
}

void Animations::StopAnimation(Node* node) { node->stopAllActions(); }

void Animations::toolTipShowHide(Node* node, float hold) {
    node->run(act::sequence(act::fadeIn(1.0), act::wait(hold), act::fadeOut(1.0)));
}

void Animations::buttonClick(Sprite* sprite) {
    sprite->run(act::sequence(act::scaleTo(0.2, 1.1f), act::scaleTo(0.3, 0.9f), act::scaleTo(0.1, 1.0f)));
}

// Jumps to a random place (x drawn first), pops up and vanishes, then starts
// over: a new place every 0.6 s until the node's actions are stopped.
void Animations::randomSparkle(Node* node) {
    float x = static_cast<float>(engine::gameRandom() % 996 + 50);
    float y = static_cast<float>(engine::gameRandom() % 490 + 75);
    node->setPosition(x, y);
    node->run(act::sequence(act::scaleTo(0.2, 1.1f), act::scaleTo(0.2, 0.0f), act::wait(0.2),
                            act::call([node] { randomSparkle(node); })));
}
