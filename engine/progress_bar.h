// A horizontal bar indicator: shows the left `percent` of its image. The game
// always uses it with midpoint (0, y) and change rate (1, 0), filling from the left.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

struct Texture;

class ProgressBar : public Node {
public:
    explicit ProgressBar(const std::string& image);
    static std::unique_ptr<ProgressBar> make(const std::string& image) { return std::make_unique<ProgressBar>(image); }
    void setPercent(float p) { percent_ = p; }
    float percent() const { return percent_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    void setChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 changeRate() const { return changeRate_; }
    const std::string& image() const { return image_; }

protected:
    void drawSelf(DrawList& out, const Affine& toScene, float opacity) const override;

private:
    std::string image_;
    const Texture* texture_ = nullptr;
    float percent_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 changeRate_{1, 0};
};

}  // namespace engine
