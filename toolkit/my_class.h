// Effect helpers shared by the scenes: looping bobs and pulses, tints, the
// blink, particle bursts with their sounds, the end-of-level popup entrance,
// the coin effects, the panel swap and the badge. Stateless: every operation
// only starts actions on the nodes it is given and returns at once.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

class MyClass {
public:
    MyClass() = delete;

    static void Moving(engine::Node* node);
    static void Moving(engine::Node* node, float duration);
    static void ScaleTo(engine::Node* node);
    static void ScaleTo(engine::Node* node, float duration);
    static void ScaleTo(engine::Node* node, float duration, float scaleA, float scaleB);
    static void TintTo(engine::Node* node);
    static void TintOut(engine::Node* node);
    static void eyeOpenClose(engine::Sprite* sprite, const std::string& imageA, const std::string& imageB);
    static void eyeOpenClose(engine::Sprite* sprite);
    static void Sparking(engine::ParticleSystem* particles);
    static void Sparking(engine::ParticleSystem* particles, int count);
    static void touchSpark(engine::ParticleSystem* particles);
    static void rateUs();
    static void moreGames();
    static void levelComplete(engine::Node* popup, engine::ParticleSystem* particles);

    // Coin wallet effects.
    static void coins(engine::Sprite* coin, engine::TextLabel* label, int amount);
    static void coins(engine::Sprite* coin, engine::TextLabel* label, engine::ParticleSystem* particles, int amount);
    static void buyCoins(engine::Node* popup);

    // Panels and badges.
    static void miniGameBtn(engine::Node* incoming, engine::Node* outgoing);
    static void setNotification(engine::Sprite* badge, engine::Node* node1, engine::Node* node2, engine::Node* node3,
                                engine::Node* node4, engine::Node* node5);
};
