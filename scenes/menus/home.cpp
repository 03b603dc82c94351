#include "scenes/menus/home.h"

#include "engine/text_label.h"

bool Home::build() {
    if (!Layer::build()) return false;
    auto label = engine::TextLabel::make("Home (stand-in)", "f_MarkerFelt.ttf", 32);
    label->setPosition(548, 320);
    addChild(std::move(label));
    return true;
}

#include "shell/scene_registry.h"
static SceneRegistration registration("Home", &engine::makeScene<Home>);
