// STAND-IN until the real title screen lands: an empty, clearly labelled scene
// so the splash has somewhere to hand over to.
#pragma once

#include "engine/layer.h"

class Home : public engine::Layer {
public:
    bool build() override;
    const char* className() const override { return "Home"; }
};
