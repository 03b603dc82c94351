#include "platform/sdl/desktop/card.h"

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "platform/sdl/render/solid_rect.h"

namespace sdl {
namespace {
constexpr engine::Size kFallbackButton{84, 84};  // the plain button drawn under the close picture
}  // namespace

Card::Card(const CardArt& art, std::function<void()> closed)
    : font_(art.font), closeButton_(art.closeButton), closed_(std::move(closed)) {}

std::unique_ptr<engine::Scene> Card::make(const CardArt& art, const std::string& backdrop, const std::string& title,
                                          std::function<void()> closed, Card*& card) {
    std::unique_ptr<Card> layer(new Card(art, std::move(closed)));
    layer->build();
    layer->buildFrame(backdrop, title);
    auto scene = std::make_unique<engine::Scene>();
    card = scene->addChild(std::move(layer));
    return scene;
}

void Card::buildFrame(const std::string& backdrop, const std::string& title) {
    const engine::Size design = engine::designSize();
    setName("card");
    addChild(SolidRect::make(design, {16, 48, 88}), -2)->setAnchor({0, 0});
    addFullScreen(backdrop, -1);
    addLabel(title, 64, {design.width / 2, 560})->setName("title");

    // A plain red button with an X stands in for the close picture, so the
    // card can still be seen and tapped shut if the picture is missing.
    auto* fallback =
        engine::addNamed(this, SolidRect::make(kFallbackButton, {170, 30, 40}), "closeButton", kClosePosition, 5);
    fallback->addChild(engine::TextLabel::make("X", font_, 48))
        ->setPosition(kFallbackButton.width / 2, kFallbackButton.height / 2);
    engine::Menu* menu = engine::addMenu(this, "closeMenu", 6);
    engine::MenuItem* close = engine::addMenuItem(menu, closeButton_, closeButton_, "closeItem", kClosePosition,
                                                  [this](engine::MenuItem*) { this->close(); });
    const bool pictureMissing = close->contentSize().width <= 0 || close->contentSize().height <= 0;
    if (pictureMissing) close->setContentSize(kFallbackButton);
    // A round close picture shows alone, without the square behind its corners.
    fallback->setVisible(pictureMissing);

    // Touches that miss the close button stop at the card, so the paused game
    // beneath never sees them.
    setTouchHandler({[](engine::Vec2) { return true; }, [](engine::Vec2) {}, [](engine::Vec2) {}, true});
    setKeysEnabled(true);
}

void Card::keyReleased(engine::Key key) {
    if (key == engine::Key::Back) close();
}

void Card::close() {
    // Checked here as well as in dismiss(), whose silent return would otherwise let closed_ run
    // again.
    if (dismissed_) return;
    dismiss();
    if (closed_) closed_();
}

void Card::dismiss() {
    if (dismissed_) return;
    // Set before the overlay is popped, so a nested call returns early; popOverlay names no card,
    // and a second pop could remove another overlay.
    dismissed_ = true;
    cleanup();
    engine::stage().popOverlay();
}

engine::TextLabel* Card::addLabel(const std::string& text, int size, engine::Vec2 at) {
    return engine::addNamed(this, engine::TextLabel::make(text, font_, size), "", at, 4);
}

engine::Sprite* Card::addPicture(const std::string& image, engine::Vec2 at, int z) {
    return engine::addSprite(this, image, "", at, z);
}

engine::Sprite* Card::addFullScreen(const std::string& image, int z) {
    const engine::Size design = engine::designSize();
    engine::Sprite* picture = addPicture(image, {design.width / 2, design.height / 2}, z);
    // A missing picture has no size, and this keeps the division from using zero. Each axis scales
    // by itself, so proportions may change: a picture half the design's width gets an X scale of
    // 2.
    if (picture->contentSize().width > 0 && picture->contentSize().height > 0) {
        picture->setScaleX(design.width / picture->contentSize().width);
        picture->setScaleY(design.height / picture->contentSize().height);
    }
    return picture;
}

}  // namespace sdl
