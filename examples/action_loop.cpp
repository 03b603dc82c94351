// Example: timed actions and an interval callback. A square swims to and fro
// forever, turning at each end; a label counts the seconds. Escape quits.
#include "engine/action.h"
#include "engine/text_label.h"
#include "example_window.h"
#include "platform/sdl/render/solid_rect.h"

namespace {

class Pond : public engine::Layer {
public:
    const char* className() const override { return "Pond"; }
    bool build() override {
        if (!Layer::build()) return false;
        using namespace engine::act;
        auto* fish = addChild(sdl::SolidRect::make({120, 60}, {255, 160, 40}));
        fish->setPosition(200, 320);
        // There and back, with a half turn and a short rest at each end.
        fish->run(forever(sequence(moveTo(2.0, {896, 320}), rotateBy(0.5, 180), wait(0.3), moveTo(2.0, {200, 320}),
                                   rotateBy(0.5, 180), wait(0.3))));
        auto* clock = addChild(engine::TextLabel::make("0 s", "f_MarkerFelt.ttf", 40));
        clock->setPosition(548, 560);
        // Every second, counted in frames: it never drifts.
        schedule(1.0, [this, clock](float) { clock->setText(std::to_string(++seconds) + " s"); });
        setKeysEnabled(true);
        return true;
    }
    void keyReleased(engine::Key key) override {
        if (key == engine::Key::Back) engine::stage().end();
    }

private:
    int seconds = 0;
};

}  // namespace

int main() {
    return example::run("Example: action loop", [] { engine::stage().runFirst(engine::makeScene<Pond>()); });
}
