/*
 * Carries the design list, the coin store and the design flight that the boat, rod and hook scenes
 * share. A scene's build() calls the helpers here, and touches come back to it through openList
 * and touchDesign. touchDesign sets busy and touchedDesign, openCoinStore shows the offer, and
 * buyCoin settles it, releasing busy unless the balance is too low; then the mini store's close
 * button releases it. The save is the authority on coins and purchases, so both are read again
 * around a sale.
 */
#include "scenes/preparation/preparation_layer.h"

#include <algorithm>
#include <string>

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/scene_registry.h"
#include "toolkit/animations.h"
#include "toolkit/my_class.h"

namespace {
// The coin store's card, in the store's own space, and the room inside its frame.
constexpr engine::Vec2 kStoreCard{198, 288};
constexpr engine::Size kStoreCardInside{104, 80};
}  // namespace

void PreparationLayer::buildDesignList(int z, int firstNumber, engine::Vec2 (*slot)(int)) {
    engine::Menu* list = engine::addMenu(this, "designMenu", z, engine::Menu::Trigger::Press);
    const std::string& tab = catalogue->listTabImage;
    listButton = addMenuItem(
        list, tab, tab, "listButton", {98, 320}, [this](engine::MenuItem*) { openList(); }, z);
    // designCount must not exceed kMaxDesigns, the size of the button, tag and purchase arrays.
    for (int k = 0; k < catalogue->designCount; ++k) {
        const std::string image = listImage(*catalogue, k);
        designButtons[k] = addMenuItem(
            list, image, image, "designButtons[" + std::to_string(k + firstNumber) + "]", slot(k),
            [this, k](engine::MenuItem*) { touchDesign(k); }, z);
        designButtons[k]->setVisible(false);
    }
    const engine::Size face = listButton->contentSize();
    // The leading :: is needed: inside the class, the member chosenDesign hides the function that
    // reads the saved choice.
    listChoice = engine::addSprite(listButton, tabImage(*catalogue, ::chosenDesign(*catalogue)), "fxListChoice",
                                   {face.width / 2, face.height / 2}, 1);
}

void PreparationLayer::showChoiceOnList(int k) { listChoice->setImage(tabImage(*catalogue, k)); }

void PreparationLayer::buildStores() {
    popups = StorePopups::build(
        this, [this](engine::MenuItem* item) { buyCoin(item); },
        [this](engine::MenuItem* item) { playMiniStore(item); });
    storeDesign = engine::addSprite(popups.coinStore, listImage(*catalogue, 0), "fxStoreDesign", kStoreCard, 1);
}

void PreparationLayer::readPurchases() {
    // Designs 0 and 1 have no purchase key, so their entries stay 0; a key not yet saved also
    // reads as 0, meaning not bought.
    for (int k = 2; k < catalogue->designCount; ++k)
        designBought[k] = engine::store().getInt(purchaseKey(*catalogue, k), 0);
}

// The preparation scenes' school: "p12_fish_" n ".png", 15 s legs, fish 2 waits 3 s.
void PreparationLayer::buildFish(int z) {
    FishSchoolSettings s{};
    for (int i = 0; i < FishSchool::kCount; ++i) s.images[i] = "p12_fish_" + std::to_string(i + 1) + ".png";
    s.z = z;
    s.firstNumber = 1;
    s.cycles = ambientCycles(15, {1, 3, 8, 20, 13, 30, 18, 40, 21, 30});
    school.build(this, s);
}

void PreparationLayer::positionChange(float) { school.positionChange(); }

void PreparationLayer::buildCoinCounter(engine::Vec2 iconAt) {
    coinIcon = addSprite(this, "c_coin_menu.png", "coinIcon", iconAt, 50);
    coinLabel = addNamed(this, engine::TextLabel::make(std::to_string(coinCount), "f_DalelandsUncialCondensed.otf", 32),
                         "coinLabel", iconAt + engine::Vec2{25, -2}, 55);
    coinLabel->setColor({0, 0, 0});
}

void PreparationLayer::openCoinStore(int k) {
    popups.priceLabel->setText(std::to_string(designPrice(k)));
    // The new picture goes in before its size is read, since the scale below depends on it.
    storeDesign->setImage(listImage(*catalogue, k));
    const engine::Size card = storeDesign->contentSize();
    // The smaller ratio fits the whole picture without distorting it: a 208 x 100 picture gets
    // min(0.5, 0.8) = 0.5 and is drawn 104 x 50. The picture must not have a zero side.
    storeDesign->setScale(std::min(kStoreCardInside.width / card.width, kStoreCardInside.height / card.height));
    MyClass::buyCoins(popups.coinStore);
}

void PreparationLayer::buyCoin(engine::MenuItem* sender) {
    engine::AudioService& audio = engine::audio();
    if (catalogue->storeStopsEffects) audio.stopAllEffects();
    audio.playEffect("m_click.mp3");
    if (sender == popups.buyButton) {
        busy = false;
        // The store opens only for designs that are not free, so k is at least 2 and priceTags[k]
        // below is not null.
        const int k = touchedDesign;
        const int price = designPrice(k);
        coinCount = engine::store().getInt(names::key::kCoin, 0);  // as another copy of the game may have left it
        // A balance equal to the price is enough. On refusal busy is taken again, because the mini
        // store now stands open over the list.
        if (coinCount < price) {
            audio.playEffect(catalogue->refusalSound);
            MyClass::miniGameBtn(popups.miniStore, popups.coinStore);
            busy = true;
            return;
        }
        engine::KeyValueStore& keys = engine::store();
        const std::string key = purchaseKey(*catalogue, k);
        coinCount -= price;
        coinsSpent(k);
        {
            // The coins paid and the design bought are saved together or not at all.
            engine::StoreBatch purchase(keys);
            keys.setInt(names::key::kCoin, coinCount);
            // The price doubles as the bought mark. With 130 coins, design 3 at 60 leaves 70 under
            // the coin key and 60 under the prefix plus "2", which designIsBought accepts.
            keys.setInt(key, price);
        }
        // Read after the batch's scope has closed, so the members hold what the store holds and
        // not what was meant to be written.
        coinCount = keys.getInt(names::key::kCoin, 0);
        designBought[k] = keys.getInt(key, 0);
        popups.coinStore->setVisible(false);
        priceTags[k]->setVisible(false);
        audio.playEffect("m_coin.mp3");
    } else if (sender == popups.cancelButton) {
        popups.coinStore->setVisible(false);
        busy = false;
    }
}

void PreparationLayer::playMiniStore(engine::MenuItem* sender) {
    engine::audio().playEffect("m_click.mp3");
    if (sender == popups.videoButton) {
        // The mini store stays open and busy stays set while the video runs on top.
        pushScene(names::scene::kRewardVideo);
    } else if (sender == popups.closeButton) {
        // Releases the busy that buyCoin kept when it refused the sale; until then the list stays
        // locked.
        busy = false;
        popups.miniStore->setVisible(false);
    }
}

void PreparationLayer::haltForLeaving() {
    // Reaches the layer's own actions and timers, among them the 0.2 s tick that drives
    // positionChange.
    stopAllActions();
    unscheduleAll();
}

void PreparationLayer::keyReleased(engine::Key key) {
    backKey.keyReleased(*this, key, [this] {
        engine::audio().playEffect("m_click.mp3");
        engine::audio().stopAllEffects();
        // Halted before the change of scene, so the layer's timers do not run on through the fade.
        haltForLeaving();
        replaceScene(names::scene::kHome, engine::Transition::fade(1.0));
    });
}

void PreparationLayer::flyChosenDesign(int k, engine::Sprite* flyer, engine::Vec2 from, engine::Vec2 to,
                                       std::function<void()> landed) {
    // Set before the flight because the landing handlers read it to pick the picture to show.
    chosenDesign = k;
    flyer->setScale(0);
    flyer->setPosition(from);
    flyer->setVisible(true);
    Animations::changetexture(flyer, designImage(*catalogue, k));
    // Saved at take-off, so the choice holds even if the scene is left before the design lands.
    engine::store().setInt(catalogue->choiceKey, k);
    showChoiceOnList(k);
    using namespace engine::act;
    // The move and the growth run side by side for the same 1.0 s, so the picture reaches full
    // size as it arrives. Callers keep busy set meanwhile, and landed has to clear it.
    flyer->run(sequence(moveTo(1.0, to), call(std::move(landed))));
    flyer->run(scaleTo(1.0, 1.0f));
}
