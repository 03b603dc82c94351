// Example: scene changes with transitions. Each tap replaces the scene by one
// of another colour, in turn through a fade, a tiled fade and a page turn.
// Escape quits.
#include "engine/text_label.h"
#include "example_window.h"
#include "platform/sdl/render/solid_rect.h"

namespace {

int shown = 0;  // how many scenes have been shown so far

class Slide : public engine::Layer {
public:
    const char* className() const override { return "Slide"; }
    bool build() override {
        if (!Layer::build()) return false;
        static const engine::Color3 colours[] = {{40, 120, 200}, {230, 90, 60}, {60, 170, 90}};
        static const char* names[] = {"fade next", "tiled fade next", "page turn next"};
        int n = shown++;
        addChild(sdl::SolidRect::make({1096, 640}, colours[n % 3]))->setPosition(548, 320);
        addChild(engine::TextLabel::make(std::string("Tap: ") + names[n % 3], "f_MarkerFelt.ttf", 48))
            ->setPosition(548, 320);
        setTouchHandler({[n](engine::Vec2) {
                             static const engine::Transition how[] = {engine::Transition::fade(1.0),
                                                                      engine::Transition::tiledFade(1.0),
                                                                      engine::Transition::pageTurn(1.0)};
                             engine::stage().replace(engine::makeScene<Slide>(), how[n % 3]);
                             return true;
                         },
                         nullptr, nullptr, true});
        setKeysEnabled(true);
        return true;
    }
    void keyReleased(engine::Key) override { engine::stage().end(); }
};

}  // namespace

int main() {
    return example::run("Example: transitions", [] { engine::stage().runFirst(engine::makeScene<Slide>()); });
}
