#include "shell/splash_scene.h"

#include "engine/runtime.h"
#include "shell/scene_registry.h"

extern "C" {
engine::Sprite* spritebg = nullptr;
}

bool SplashScene::build() {
    if (!Layer::build()) return false;
    auto sprite = engine::Sprite::make("Splash.png");
    sprite->setName("spritebg");
    sprite->setPosition(548, 320);
    spritebg = addChild(std::move(sprite), 1);
    // The move to where the sprite already is makes a 1.5 s hold.
    spritebg->run(engine::act::sequence(engine::act::moveTo(1.5, {548, 320}), engine::act::call([] {
        replaceScene("Home", engine::Transition::fade(0.8));
    })));
    return true;
}

static SceneRegistration registration("SplashScene", &engine::makeScene<SplashScene>);
