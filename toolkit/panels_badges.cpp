// Panel swap and notification badge: one panel drops in while the other falls
// out, and a badge picture chosen by the stored game mode with a pulsing node.
#include <string>

#include "engine/runtime.h"
#include "names/game_names.h"
#include "toolkit/animations.h"
#include "toolkit/entrance.h"
#include "toolkit/my_class.h"

using namespace engine;

void MyClass::miniGameBtn(Node* incoming, Node* outgoing) {
    incoming->setPosition(548, 1320);
    overshootEntrance(incoming, 0.6, 15, 0.2);

    outgoing->run(act::sequence(act::moveBy(0.6, {0, -1000}), act::call([outgoing] { outgoing->setVisible(false); })));
    outgoing->run(act::scaleTo(0.6, 0.0f));
}

// Game modes 1 to 6 pulse one of the five nodes and give the badge a short dip;
// other modes only change the badge picture.
void MyClass::setNotification(Sprite* badge, Node* node1, Node* node2, Node* node3, Node* node4, Node* node5) {
    int mode = engine::store().getInt(names::key::kGameMode, 1);
    Animations::changetexture(badge, "c_note_" + std::to_string(mode) + ".png");
    if (mode < 1 || mode > 6) return;
    Node* const pulsing[] = {node2, node3, node2, node1, node5, node4};
    pulsing[mode - 1]->run(act::forever(act::sequence(act::scaleTo(0.2, 1.3f), act::scaleTo(0.2, 1.0f))));
    badge->run(act::sequence(act::scaleTo(1.0, 1.0f), act::scaleTo(0.2, 0.9f), act::scaleTo(0.2, 1.0f)));
}
