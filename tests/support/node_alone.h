// Draws one node of the running scene by itself, over black, with the desktop
// renderer, for tests that ask which screen pixels a single picture covers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/node.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/render/software_canvas.h"
#include "platform/sdl/render/solid_rect.h"

namespace testing_support {

// Draws the stage on `canvas` with everything in the node's scene hidden but
// the node named `name` (and what it holds), over black; the hidden nodes are
// shown again afterwards. False when there is no such node.
inline bool drawAlone(headless::HeadlessGame& game, sdl::SoftwareCanvas& canvas, const std::string& name) {
    engine::Node* node = game.node(name);
    EXPECT_NE(node, nullptr) << name;
    if (!node) return false;
    // Hides the siblings of the node and of each of its ancestors.
    std::vector<std::pair<engine::Node*, bool>> hidden;
    engine::Node* scene = node;
    for (engine::Node* kept = node; kept->parent(); kept = kept->parent()) {
        scene = kept->parent();
        for (const auto& sibling : kept->parent()->children())
            if (sibling.get() != kept) hidden.emplace_back(sibling.get(), sibling->visible());
    }
    for (auto& [n, wasVisible] : hidden) n->setVisible(false);
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    auto* black = scene->addChild(sdl::SolidRect::make({w, h}, {0, 0, 0}), -1000);
    black->setPosition(w / 2, h / 2);
    canvas.draw(game.runtime().stage());
    black->removeFromParent();
    for (auto& [n, wasVisible] : hidden) n->setVisible(wasVisible);
    return true;
}

}  // namespace testing_support
