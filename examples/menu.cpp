// Example: a menu of image buttons. Each button's callback gets the pressed
// item; here it bounces the item and shows its name. The pictures come from the
// game's art; without it each button still shows as a plain block. Escape quits.
#include "engine/menu.h"
#include "engine/action.h"
#include "engine/text_label.h"
#include "example_window.h"
#include "platform/sdl/render/solid_rect.h"

namespace {

class MainMenu : public engine::Layer {
public:
    const char* className() const override { return "MainMenu"; }
    bool build() override {
        if (!Layer::build()) return false;
        auto* said = addChild(engine::TextLabel::make("Press a button", "f_MarkerFelt.ttf", 40), 1);
        said->setPosition(548, 560);
        auto* menu = addChild(engine::Menu::make(), 2);  // menus sit at (0, 0) with anchor (0, 0)
        struct Button {
            const char* name;
            const char* normal;
            const char* pressed;
            float x;
        };
        for (Button b : {Button{"play", "h_btn_play.png", "h_btn_play_p.png", 300},
                         Button{"rate", "h_rate.png", "h_rate_p.png", 548},
                         Button{"sound", "h_sound.png", "h_sound_p.png", 796}}) {
            auto* item = menu->addItem(engine::MenuItem::make(b.normal, b.pressed, [said](engine::MenuItem* pressed) {
                said->setText("Pressed: " + pressed->name());
                pressed->run(engine::act::sequence(engine::act::scaleTo(0.1, 1.2f), engine::act::scaleTo(0.1, 1.0f)));
            }));
            item->setName(b.name);
            item->setPosition(b.x, 300);
            if (item->contentSize().width == 0) {  // no art: a plain block to press
                item->setContentSize({180, 90});
                item->addChild(sdl::SolidRect::make({180, 90}, {90, 90, 200}), -1)->setPosition(90, 45);
            }
        }
        setKeysEnabled(true);
        return true;
    }
    void keyReleased(engine::Key) override { engine::stage().end(); }
};

}  // namespace

int main() {
    return example::run("Example: menu", [] { engine::stage().runFirst(engine::makeScene<MainMenu>()); });
}
