// The coin effects of the wallet: the flying coin that lands on the counter and
// the rise of the coin store popup.
#include <string>

#include "engine/runtime.h"
#include "toolkit/entrance.h"
#include "toolkit/my_class.h"

using namespace engine;

// The coin shrinks from double size while it flies to the counter; the counter
// shows `amount` (the new balance) when it lands.
void MyClass::coins(Sprite* coin, TextLabel* label, int amount) {
    coin->setVisible(true);
    coin->setScale(2.0f);
    audio().playEffect("m_coin.mp3");
    coin->run(act::sequence(act::moveTo(0.5, {348, 580}), act::call([coin, label, amount] {
                                label->setText(std::to_string(amount));
                                coin->setVisible(false);
                            })));
    coin->run(act::scaleTo(0.5, 0.0f));
}

// As above, flying to the label itself, with a 1 s burst of particles there on landing.
void MyClass::coins(Sprite* coin, TextLabel* label, ParticleSystem* particles, int amount) {
    particles->setPosition(label->position());
    coin->setVisible(true);
    coin->setScale(2.0f);
    audio().playEffect("m_coin.mp3");
    coin->run(act::sequence(act::moveTo(0.5, label->position()), act::call([coin, label, particles, amount] {
                                particles->run(act::sequence(act::call([particles] { particles->restart(); }),
                                                             act::wait(1.0),
                                                             act::call([particles] { particles->stop(); })));
                                label->setText(std::to_string(amount));
                                coin->setVisible(false);
                            })));
    coin->run(act::scaleTo(0.5, 0.0f));
}

// The store rises from below the screen while growing, overshoots 10 units and settles.
void MyClass::buyCoins(Node* popup) {
    popup->setPosition(548, -680);
    audio().playEffect("m_coin.mp3");
    overshootEntrance(popup, 0.6, 10, 0.2);
}
