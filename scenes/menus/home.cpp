/*
 * Builds the title screen once and then leaves it to endless actions, a 0.2 s fish tick and the
 * menu callbacks. The play button's entrance ends in introEnd(), which unlocks the title and
 * starts the button's idle motion. Menu taps arrive with their sender, and the handler compares it
 * with the stored item pointers. The music switch keeps its state outside the scene, so a rebuilt
 * title screen shows the last choice.
 */
#include "scenes/menus/home.h"

#include <string>

#include "bridge/private_message.h"
#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/music_state.h"
#include "shell/scene_registry.h"
#include "toolkit/animations.h"
#include "toolkit/scrolling_strip.h"

using namespace engine;

namespace {

// The angles are absolute, so the node must rest at 0 to swing evenly. With rock(2, 10) it goes
// from 0 to 10 in 2 s, then to -10 in 2 s, and from there repeats a 4 s cycle.
ActionPtr rock(double seconds, float degrees) {
    return act::forever(act::sequence(act::rotateTo(seconds, degrees), act::rotateTo(seconds, -degrees)));
}
}  // namespace

bool Home::build() {
    if (!Layer::build()) return false;
    run(act::sequence(act::wait(0.2), act::call([] { privateMessage(names::word::kPromo); })));
    logScreen("Home");
    setKeysEnabled(true);
    buildExitDialog();
    buildMusicSwitch();
    buildScrollingLayers();
    buildBoatAndLine();
    buildFish();
    // The tick drives the school, so it is scheduled after buildFish() has filled it.
    schedule(0.2, [this](float dt) { positionChange(dt); });
    buildMainMenu();
    return true;
}

void Home::buildMusicSwitch() {
    Menu* menu = addMenu(this, "musicMenu", 1);
    auto callback = [this](MenuItem* sender) { menuSoundCallback(sender); };
    soundButton = addMenuItem(menu, "h_sound.png", "h_sound_p.png", "soundButton", {988, 540}, callback);
    soundButton->setScale(0.8f);
    muteButton = addMenuItem(menu, "h_mute.png", "h_mute_p.png", "muteButton", {988, 540}, callback);
    muteButton->setScale(0.8f);

    // Music off leaves the sound item visible under the mute item.
    if (getMusicState() != 0) {
        audio().playMusic("m_bg.mp3", true);
        muteButton->setVisible(false);
    } else {
        muteButton->setVisible(true);
    }
}

void Home::buildScrollingLayers() {
    backdropFront = addSprite(this, "h_bg.jpg", "backdropFront", {548, 320}, -1);
    backdropBack = addSprite(this, "h_bg.jpg", "backdropBack", {1643, 320}, -1);
    // Position and time belong together: 548 to -547 is 1095 units in 15 s, and 1643 to -547 is
    // 2190 units in 30 s. Both tiles thus move 73 units a second and stay side by side; changing
    // one number alone would pull them apart.
    scrollStrip(backdropFront, backdropBack, -547, 1642, 15, 30);
    // The backdrop's tiles hold no sun (one in each would show two at once as
    // they pass): the sun stands still over the sky, behind the cat's boat. Its glow stays
    // inside the design, so a tall screen's margin does not cut it off.
    addSprite(this, "c_sun.png", "fxSun", {760, 540}, -1)->setScale(0.8f);

    farWaterFront = addSprite(this, "h_water_2.png", "farWaterFront", {548, 320}, 2);
    farWaterBack = addSprite(this, "h_water_2.png", "farWaterBack", {1638, 320}, 2);
    // Mirroring the second tile puts the same picture edge on both sides of the seam, so the waves
    // join.
    farWaterBack->setFlipX(true);
    scrollStrip(farWaterFront, farWaterBack, -547, 1638, 7.5, 15);

    nearWaterFront = addSprite(this, "h_water_1.png", "nearWaterFront", {548, 320}, 3);
    nearWaterBack = addSprite(this, "h_water_1.png", "nearWaterBack", {1638, 320}, 3);
    nearWaterBack->setFlipX(true);
    scrollStrip(nearWaterFront, nearWaterBack, -547, 1638, 3.5, 7);
}

void Home::buildBoatAndLine() {
    addSprite(this, "h_boat.png", "boat", {548, 325}, 2)->run(rock(2, 1));
    Sprite* line = addSprite(this, "h_wire.png", "line", {225, 525}, 2);
    // The anchor is the top left corner, so the line swings from its upper end and not about its
    // middle.
    line->setAnchor({0, 1});
    line->run(rock(2, 10));
}

// The title's school: "h_fish_1.png" and "h_fish_2.png" taking turns, 10 s legs,
// fish 1 waits 4 s before its first leg; named fish[0] to fish[9].
void Home::buildFish() {
    FishSchoolSettings s{};
    for (int i = 0; i < FishSchool::kCount; ++i) s.images[i] = "h_fish_" + std::to_string(i % 2 + 1) + ".png";
    s.z = 2;
    s.firstNumber = 0;
    s.cycles = ambientCycles(legTimes[legTimeIndex], {1, 4, 8, 20, 13, 30, 18, 40, 21, 30});
    school.build(this, s);
}

void Home::positionChange(float) { school.positionChange(); }

void Home::buildMainMenu() {
    Menu* menu = addMenu(this, "mainMenu", 20);
    auto callback = [this](MenuItem* sender) { eventHandler(sender); };
    playButton = addMenuItem(menu, "h_btn_play.png", "h_btn_play_p.png", "playButton", {848, 320}, callback);
    rateButton = addMenuItem(menu, "h_rate.png", "h_rate_p.png", "rateButton", {988, 95}, callback);
    moreGamesButton = addMenuItem(menu, "h_moreGames.png", "h_moreGames_p.png", "moreGamesButton", {111, 95}, callback);
    titleButton = addMenuItem(menu, "h_name.png", "h_name.png", "titleButton", {198, 420}, callback);

    playButton->setScale(0);
    // Growth and full turn run side by side, each waiting 1.0 s and lasting 0.7 s. Both therefore
    // end at 1.7 s, when introEnd() starts its own scaling; a longer growth would compete with
    // that pulse.
    playButton->run(act::sequence(act::wait(1.0), act::scaleTo(0.7, 1.0f)));
    playButton->run(act::sequence(act::wait(1.0), act::rotateBy(0.7, 360), act::call([this] { introEnd(); })));

    // The pulse scales to absolute values from its first frame, so 0.7 shows for one frame at most.
    for (MenuItem* pulsing : {moreGamesButton, rateButton}) {
        Animations::scaleUpDown2(pulsing);
        pulsing->setScale(0.7f);
    }

    titleButton->setScale(0.8f);
    titleButton->run(rock(0.5, 7));
}

void Home::introEnd() {
    audio().playEffect("h_name.mp3");
    // The flag starts true, so taps on the title do nothing but click until the entrance is over.
    titleBusy = false;
    playButton->run(act::forever(act::sequence(act::scaleTo(0.5, 1.0f), act::scaleTo(0.5, 0.9f))));
    playButton->run(rock(0.5, 7));
}

void Home::eventHandler(MenuItem* sender) {
    audio().playEffect("m_click.mp3");
    if (sender == playButton) replaceScene(names::scene::kBoat, Transition::fade(1.0));
    if (sender == titleButton) {
        if (titleBusy) return;
        audio().playEffect("h_name.mp3");
        titleBusy = true;
        // The bounce takes 0.7 + 0.7 + 0.2 = 1.6 s, and titleBusy keeps a second one from
        // overlapping it. It ends at 0.8, the scale set in buildMainMenu().
        titleButton->run(act::sequence(act::scaleTo(0.7, 0.9f), act::scaleTo(0.7, 0.8f), act::wait(0.2),
                                       act::call([this] { titleBusy = false; })));
    } else if (sender == rateButton) {
        audio().playEffect("m_click.mp3");
        privateMessage(names::word::kRateUs);
    } else if (sender == moreGamesButton) {
        audio().playEffect("m_click.mp3");
        privateMessage(names::word::kMoreGames);
    }
}

void Home::menuSoundCallback(MenuItem*) {
    // The mute item must be tested first: after a build with music off both items are visible, and
    // testing the sound item first would switch the music off again.
    if (muteButton->visible()) {
        setMusicState(1);
        muteButton->setVisible(false);
        soundButton->setVisible(true);
        audio().playMusic("m_bg.mp3", true);
    } else if (soundButton->visible()) {
        setMusicState(0);
        muteButton->setVisible(true);
        soundButton->setVisible(false);
        audio().stopMusic();
    }
}

// Constructed during static initialization, this ties the scene's name to its factory, so other
// scenes can lead here by name without including this class.
static SceneRegistration registration(names::scene::kHome, &engine::makeScene<Home>);
