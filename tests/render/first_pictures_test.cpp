// The first scene's pictures, decoded before there is a renderer: from the
// dense set when the window that will open is dense, so the first frames do
// not wait for them to be decoded again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/sprite.h"
#include "platform/sdl/render/picture_decoder.h"
#include "platform/sdl/render/scene_renderer.h"
#include "support/picture_fixture.h"

namespace {

class FirstPictures : public testing_support::PictureFixture {};

TEST_F(FirstPictures, ComeFromTheSetThatSuitsTheWindowAboutToOpen) {
    writePng("sky.png", 40, 20, [](int, int) { return testing_support::kBlue; });
    std::filesystem::create_directories(assets / sdl::kDenseSetFolder);
    writePng(std::string(sdl::kDenseSetFolder) + "/sky.png", 80, 40, [](int, int) { return testing_support::kBlue; });
    engine::Layer* layer = nullptr;
    auto scene = emptyScene(layer);
    layer->addChild(engine::Sprite::make("sky.png"))->setPosition(548, 320);

    struct Window {
        engine::Size pixels;
        std::filesystem::path expected;
    };
    for (const Window& w :
         {Window{{1096, 640}, assets / "sky.png"}, Window{{2532, 1170}, assets / sdl::kDenseSetFolder / "sky.png"}}) {
        sdl::PictureDecoder decoder({});
        sdl::requestPictures(*scene, decoder, assets, w.pixels);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!decoder.finished(w.expected) && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        EXPECT_TRUE(decoder.finished(w.expected)) << w.pixels.width << " x " << w.pixels.height;
    }
}

}  // namespace
