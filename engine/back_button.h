// The back button a platform shows where it has no back key of its own (a
// browser page in full screen or installed as an app on a touch screen): a
// small button in the top-left corner, drawn over every scene as the stage's
// chrome, that acts exactly as a released back key on the scene in front.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {

// Where the button's middle stands, in design units.
inline constexpr Vec2 kBackButtonAt{34, 608};

// The chrome scene holding the button, drawn from `image`.
std::unique_ptr<Scene> makeBackButton(const std::string& image);

}  // namespace engine
