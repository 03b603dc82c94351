// Animation helpers shared by the scenes: the picture swap, the hit rectangle
// of the fishing levels, button pulses and a set of motion, geometry and
// gesture helpers. Stateless static operations.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

class Animations {
public:
    Animations() = delete;

    static void changetexture(engine::Sprite* sprite, const std::string& image);
    static engine::Rect rectSize(engine::Sprite* sprite, int a, int b, int c, int d);
    static engine::Rect rectSize1(engine::ProgressBar* bar, int a, int b, int c, int d);
    static void scaleUpDown2(engine::Node* node);
    static void rotatescalebutton(engine::MenuItem* toggle);
    static void rotatescalebutton(engine::Node* node);
    static void shake(engine::Node* node, float dx, float dy, float duration);
    static void ContinousShake(engine::Node* node, float a, float b);
    static void RotatUpDown(engine::Node* node, float duration, float angle);
    static void hammaring(engine::Node* node);
    static void StopAnimation(engine::Node* node);
    static void positionSetter(engine::Node* node, engine::TextLabel* labelX, engine::TextLabel* labelY,
                               engine::Vec2 p);
    static void relativeMovement(engine::Node* node, engine::Vec2 a, engine::Vec2 b, float k);
    static float relativeAngle(engine::Node* node, engine::Vec2 t);
    static float relativeTime(float f, engine::Node* node, engine::Vec2 t);
    // 0 none, 1 up, 2 right, 3 left, 4 down.
    static int swipeGestureDetector(engine::Vec2 start, engine::Vec2 end, float threshold);
    static void randomSparkle(engine::Node* node);
    static void toolTipShowHide(engine::Node* node, float hold);
    static void buttonClick(engine::Sprite* sprite);
    static void unlockScene();
};
