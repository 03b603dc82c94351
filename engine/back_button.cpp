#include "engine/back_button.h"

#include "engine/menu.h"
#include "engine/node_building.h"
#include "engine/runtime.h"

namespace engine {
namespace {

class BackButtonLayer final : public Layer {
public:
    explicit BackButtonLayer(std::string image) : image_(std::move(image)) {}
    const char* className() const override { return "BackButton"; }
    bool build() override {
        if (!Layer::build()) return false;
        // Acts when the finger lifts on it, as the back key acts on its release.
        Menu* menu = addMenu(this, "backButtonMenu", 0);
        addMenuItem(menu, image_, image_, "backButton", kBackButtonAt,
                    [](MenuItem*) { runtime().keyReleased(Key::Back); });
        return true;
    }

private:
    std::string image_;
};

}  // namespace

std::unique_ptr<Scene> makeBackButton(const std::string& image) { return makeScene<BackButtonLayer>(image); }

}  // namespace engine
