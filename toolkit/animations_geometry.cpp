// The computing helpers of Animations: hit rectangles, placement and angles
// measured against the design centre, move durations, swipe classification,
// the position read-out and the progress unlock.
#include <cmath>
#include <sstream>

#include "engine/runtime.h"
#include "names/game_names.h"
#include "toolkit/animations.h"

using namespace engine;

namespace {

constexpr Vec2 kCentre{548, 320};

// The node's unscaled box around its position (centred anchor assumed), grown by c, d and shifted by a, b.
Rect adjustedBox(const Node* node, int a, int b, int c, int d) {
    Size size = node->contentSize();
    return {{node->position().x - size.width / 2 + a, node->position().y - size.height / 2 + b},
            {size.width + c, size.height + d}};
}

// A float as a standard text stream writes it: six significant digits, no trailing zeros.
std::string streamed(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

Rect Animations::rectSize(Sprite* sprite, int a, int b, int c, int d) { return adjustedBox(sprite, a, b, c, d); }

Rect Animations::rectSize1(ProgressBar* bar, int a, int b, int c, int d) { return adjustedBox(bar, a, b, c, d); }

void Animations::positionSetter(Node* node, TextLabel* labelX, TextLabel* labelY, Vec2 p) {
    node->setPosition(p);
    labelX->setText("Position x : " + streamed(p.x - kCentre.x));
    labelY->setText("Position y : " + streamed(p.y - kCentre.y));
}

void Animations::relativeMovement(Node* node, Vec2 a, Vec2 b, float k) { node->setPosition(a + (b - kCentre) * k); }

// The direction from t to the node in clockwise degrees. A node standing on t
// has no direction; it reads as 0 rather than a NaN that would spread into a rotation.
float Animations::relativeAngle(Node* node, Vec2 t) {
    Vec2 d = node->position() - t;
    float length = d.length();
    if (length == 0) return 0;
    Vec2 n = d * (1 / length);
    return std::atan2(n.y, n.x) * -57.29578f;
}

float Animations::relativeTime(float f, Node* node, Vec2 t) { return f / 300 * (node->position() - t).length(); }

// Threshold is a percentage of the screen's width or height along the dominant axis.
int Animations::swipeGestureDetector(Vec2 start, Vec2 end, float threshold) {
    const Size screen = engine::designSize();
    float dx = start.x - end.x;
    float dy = start.y - end.y;
    if (std::fabs(dx) > std::fabs(dy) && std::fabs(dx / screen.width * 100) > threshold) return dx < 0 ? 2 : 3;
    if (std::fabs(dx) < std::fabs(dy) && std::fabs(dy / screen.height * 100) > threshold) return dy < 0 ? 1 : 4;
    return 0;
}

void Animations::unlockScene() {
    int selected = engine::store().getInt(names::key::kSelectedLevel, 0);
    if (engine::store().getInt(names::key::kHighestLevel, 0) < selected)
        engine::store().setInt(names::key::kHighestLevel, selected);
}
