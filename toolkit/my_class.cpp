// The effect helpers: looping bobs and pulses, tints, the blink, particle
// bursts with their sounds, the two bridge shortcuts and the entrance of an
// end-of-level popup. Each only starts actions on the node it is given.
#include "toolkit/my_class.h"

#include <cstdlib>

#include "bridge/private_message.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "toolkit/animations.h"
#include "toolkit/entrance.h"

using namespace engine;

void MyClass::Moving(Node* node) { Moving(node, 0.3f); }

void MyClass::Moving(Node* node, float duration) {
    node->run(act::forever(act::sequence(act::moveBy(duration, {0, 10}), act::moveBy(duration, {0, -10}))));
    node->run(act::forever(act::sequence(act::rotateTo(duration, 2), act::rotateTo(duration, -2))));
}

void MyClass::ScaleTo(Node* node) { ScaleTo(node, 0.3f); }

void MyClass::ScaleTo(Node* node, float duration) { ScaleTo(node, duration, 1.0f, 0.9f); }

void MyClass::ScaleTo(Node* node, float duration, float scaleA, float scaleB) {
    node->run(act::forever(act::sequence(act::scaleTo(duration, scaleA), act::scaleTo(duration, scaleB))));
}

void MyClass::TintTo(Node* node) { node->run(act::tintTo(0.2, {128, 128, 128})); }

void MyClass::TintOut(Node* node) { node->run(act::tintTo(0.2, {255, 255, 255})); }

// A double blink every 1.6 s: A 0.2 s, B 0.2 s, A 1.0 s, B 0.2 s.
void MyClass::eyeOpenClose(Sprite* sprite, const std::string& imageA, const std::string& imageB) {
    auto show = [sprite](const std::string& image) {
        return act::call([sprite, image] { Animations::changetexture(sprite, image); });
    };
    sprite->run(act::forever(act::sequence(show(imageA), act::wait(0.2), show(imageB), act::wait(0.2), show(imageA),
                                           act::wait(1.0), show(imageB), act::wait(0.2))));
}

// The same timeline with visibility instead of pictures.
void MyClass::eyeOpenClose(Sprite* sprite) {
    auto visible = [sprite](bool on) { return act::call([sprite, on] { sprite->setVisible(on); }); };
    sprite->run(act::forever(act::sequence(visible(false), act::wait(0.2), visible(true), act::wait(0.2),
                                           visible(false), act::wait(1.0), visible(true), act::wait(0.2))));
}

void MyClass::Sparking(ParticleSystem* particles) { Sparking(particles, 0); }

// With a count of 1 or more a random voice joins the sparkle: r = gameRandom() % count
// picks "m_random_<r+1>.mp3" when r is below 10. A count below 1 draws nothing
// and plays no voice (there is no range to draw from).
void MyClass::Sparking(ParticleSystem* particles, int count) {
    particles->run(act::sequence(act::call([particles, count] {
                                     particles->restart();
                                     audio().playEffect("m_sparking.mp3");
                                     if (count < 1) return;
                                     int r = engine::gameRandom() % count;
                                     if (r <= 9) audio().playEffect("m_random_" + std::to_string(r + 1) + ".mp3");
                                 }),
                                 act::wait(1.0), act::call([particles] { particles->stop(); })));
}

void MyClass::touchSpark(ParticleSystem* particles) {
    particles->run(act::sequence(act::call([particles] { particles->restart(); }), act::wait(0.5),
                                 act::call([particles] { particles->stop(); })));
}

void MyClass::rateUs() { privateMessage(names::word::kRateUs); }

void MyClass::moreGames() { privateMessage(names::word::kMoreGames); }

// The popup grows from nothing while it travels to the centre, overshoots 15
// units upward and settles; the particle system only times it and is stopped.
void MyClass::levelComplete(Node* popup, ParticleSystem* particles) {
    particles->run(act::sequence(act::call([] { audio().playEffect("m_scene_done.mp3"); }), act::wait(0.5),
                                 act::call([popup, particles] {
                                     particles->stop();
                                     overshootEntrance(popup, 0.8, 15, 0.3);
                                 })));
}
