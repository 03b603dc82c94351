/*
 * Shows the picture, then asks for the home scene by name, which makes the change wait for that
 * scene's files.
 */
#include "shell/splash_scene.h"

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/scene_registry.h"

extern "C" {
engine::Sprite* spritebg = nullptr;
}

bool SplashScene::build() {
    if (!Layer::build()) return false;
    spritebg = engine::addSprite(this, "Splash.png", "spritebg", {548, 320}, 1);
    // The move to where the sprite already is makes a 1.5 s hold.
    spritebg->run(engine::act::sequence(engine::act::moveTo(1.5, {548, 320}), engine::act::call([] {
                                            // If home's files are still on their way, the picture
                                            // stays beyond the 1.5 s until they arrive.
                                            replaceScene(names::scene::kHome, engine::Transition::fade(0.8));
                                        })));
    return true;
}

static SceneRegistration registration(names::scene::kSplash, &engine::makeScene<SplashScene>);
