// Builds the cat from its fourteen parts and starts its idle actions. The order
// of adding fixes the drawing order: parts with z -1 behind the body picture
// (ear, tail, right arm, right leg, left leg), the face and the left arm in front.
#include "toolkit/cat_puppet.h"

#include "engine/node_building.h"
#include "toolkit/my_class.h"

using namespace engine;

namespace {

Sprite* addPart(Node* parent, const char* name, const char* image, Vec2 position, int z, Vec2 anchor = {0.5f, 0.5f}) {
    Sprite* sprite = addSprite(parent, image, name, position, z);
    sprite->setAnchor(anchor);
    return sprite;
}

// A ±3° twitch over 4 s and a 3-unit bob over 2 s, both relative, so two pairs add up.
void startTwitchAndBob(Node* ear) {
    ear->run(act::forever(
        act::sequence(act::rotateBy(1, -3), act::rotateBy(1, 3), act::rotateBy(1, 3), act::rotateBy(1, -3))));
    ear->run(act::forever(act::sequence(act::moveBy(1, {0, 3}), act::moveBy(1, {0, -3}))));
}

// A slow wag, a 2 s pause and a quick flick ending at 10°: 4.8 s a cycle.
void startTailSwing(Node* tail) {
    tail->run(
        act::forever(act::sequence(act::rotateTo(1, -20), act::rotateTo(1, 20), act::wait(2), act::rotateTo(0.2, -10),
                                   act::rotateTo(0.2, 10), act::rotateTo(0.2, -10), act::rotateTo(0.2, 10))));
}

}  // namespace

CatPuppet CatPuppet::build(Node* layer, Vec2 position) {
    constexpr Vec2 face{158, 220};
    CatPuppet cat{};
    cat.catBody = addPart(layer, "catBody", "c_cat_body.png", position, 1);
    cat.catBody->setScale(0.5f);
    Sprite* body = cat.catBody;

    cat.catHead = addPart(body, "catHead", "c_cat_head.png", face, 0);
    cat.catEyesGreen = addPart(body, "catEyesGreen", "c_eyes_green.png", face, 0);
    cat.catEyesBunta = addPart(body, "catEyesBunta", "c_eyes_bunta.png", face, 0);
    cat.catEye = addPart(body, "catEye", "c_cat_eyeOpen.png", face, 0);
    MyClass::eyeOpenClose(cat.catEye, "c_cat_eyeOpen.png", "c_cat_eyeClose.png");
    cat.catMouth = addPart(body, "catMouth", "c_cat_mouth.png", face, 0);
    cat.catNose = addPart(body, "catNose", "c_cat_nose.png", face, 0);
    cat.catEyebrows = addPart(body, "catEyebrows", "c_cat_eyebrows.png", face, 0);

    cat.catEar = addPart(body, "catEar", "c_cat_ear.png", {158, 200}, -1);
    startTwitchAndBob(cat.catEar);
    cat.catTail = addPart(body, "catTail", "c_cat_tail.png", {158, 140}, -1, {0, 0.3f});
    cat.catArmLeft = addPart(body, "catArmLeft", "c_cat_arm_left.png", {158, 205}, 0, {0.3f, 1});
    cat.catArmRight = addPart(body, "catArmRight", "c_cat_arm_right.png", {88, 200}, -1, {1, 1});
    cat.catLegRight = addPart(body, "catLegRight", "c_cat_leg_right.png", {88, 120}, -1, {0.7f, 1});
    cat.catLegLeft = addPart(body, "catLegLeft", "c_cat_leg_left.png", {168, 120}, -1, {0.7f, 1});

    startTailSwing(cat.catTail);
    startTwitchAndBob(cat.catEar);
    return cat;
}
