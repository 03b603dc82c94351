// The link-opening seam. Every link out of the game (the bridge's store links,
// the house ads' links) reaches the platform through the engine's UrlOpener;
// each platform puts this opener in front of its real one (the game link's
// guardLinks hands it over), so a link first
// pushes the parental gate and reaches the real opener only once a grown-up
// has passed it. Turned off (a setting for grown-up players) it hands each link
// straight on. Every request gets its own gate, so two requests in a row need
// two passes and open twice, as they would without the gate (but while the
// gate's files are still on their way, a later request takes the place of the
// one that waits for them).
#pragma once

#include <string>

#include "engine/services.h"

class GatedUrlOpener final : public engine::GuardedUrlOpener {
public:
    explicit GatedUrlOpener(engine::UrlOpener& opener) : opener(opener) {}
    void open(const std::string& url) override;

    void setEnabled(bool on) override { enabled = on; }
    bool isEnabled() const override { return enabled; }
    bool settle(bool pass) override;

private:
    engine::UrlOpener& opener;
    bool enabled = true;
};
