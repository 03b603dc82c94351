// Under a fade the incoming scene shows only from halfway, so its pictures go
// to the renderer spread over the frames before that (a band or an even share
// of what is left each frame), and every one of them is a whole texture before
// the first frame that shows the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "support/picture_fixture.h"

namespace {

constexpr int kPictures = 6;

class PreloadPacing : public testing_support::PictureFixture {
protected:
    PreloadPacing() {
        writePng("first.png", 40, 40, [](int, int) { return testing_support::kRed; });
        // 40 000 pixels each: a frame's share (one band, 131 072 pixels) is
        // about three of them.
        for (int i = 0; i < kPictures; ++i)
            writePng(name(i), 200, 200, [](int, int) { return testing_support::kBlue; });
    }
    static std::string name(int i) { return "incoming-" + std::to_string(i) + ".png"; }

    engine::Stage& stage() { return game->runtime().stage(); }
    const sdl::TextureBank& bank() { return canvas.sceneRenderer()->textures(); }
    const engine::Texture* picture(int i) { return game->runtime().textures().image(name(i)); }

    std::unique_ptr<engine::Scene> incomingScene() {
        engine::Layer* layer = nullptr;
        auto scene = emptyScene(layer);
        for (int i = 0; i < kPictures; ++i) engine::addSprite(layer, name(i), name(i), {150.0f * i + 100, 320}, 0.2f);
        return scene;
    }
    int readyPictures() {
        int ready = 0;
        for (int i = 0; i < kPictures; ++i) ready += bank().ready(picture(i)) ? 1 : 0;
        return ready;
    }
    // Lets the decoder's worker finish every incoming picture (together they
    // are less than it may hold ahead), so what a frame hands over depends on
    // the pacing, not on how fast the worker was.
    void letTheWorkerFinish() {
        for (int tries = 0; tries < 1000000; ++tries) {
            bool all = true;
            for (int i = 0; i < kPictures; ++i) all = all && bank().decoded(picture(i));
            if (all) return;
            std::this_thread::yield();
        }
        FAIL() << "the decoder never finished the incoming pictures";
    }
    void frame() {
        game->frames(1);
        canvas.draw(stage());
    }

    sdl::SoftwareCanvas canvas{274, 160, fonts, assets};
};

TEST_F(PreloadPacing, AFadesIncomingPicturesAreSpreadOverTheFramesBeforeItShowsAndAllReadyThen) {
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    engine::Layer* layer = nullptr;
    auto first = emptyScene(layer);
    engine::addSprite(layer, "first.png", "first.png", {548, 320}, 1);
    stage().runFirst(std::move(first));
    frame();

    stage().replace(incomingScene(), engine::Transition::fade(1.0));
    std::vector<int> readyByFrame;
    for (;;) {
        frame();
        ASSERT_TRUE(stage().inTransition());
        if (stage().transitionProgress() >= 0.5 - 1.0 / 60) break;  // the next frame shows the scene
        readyByFrame.push_back(readyPictures());
        if (readyByFrame.size() == 1) letTheWorkerFinish();
    }
    ASSERT_GE(readyByFrame.size(), 20u);
    // The frame the change starts in (which built the scene) hands over none.
    EXPECT_EQ(readyByFrame[0], 0);
    int most = 0;
    for (std::size_t k = 1; k < readyByFrame.size(); ++k) most = std::max(most, readyByFrame[k] - readyByFrame[k - 1]);
    EXPECT_GE(most, 3) << "a frame hands over at least a band";
    EXPECT_LE(most, 4) << "a frame handed over more than its share";
    EXPECT_EQ(readyPictures(), kPictures) << "a picture still loading as the scene shows";
}

}  // namespace
