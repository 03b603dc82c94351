// ProgressNote: the game's own note to the grown-up that progress will not be
// kept this time, shown whenever the platform's store says its changes are
// not kept (another copy of the game owns the save, there is nowhere to keep
// one, writes fail: see KeyValueStore::keepsChanges). It lives in the stage's
// notice, above every scene, and never takes a touch, so play goes on beneath
// it. The note rises from the bottom edge, stays a few seconds, then sinks back
// and leaves a small sign at the bottom for as long as nothing is kept;
// both go as soon as saving works again.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

class ProgressNote : public engine::Layer {
public:
    static constexpr double kNoteSeconds = 6;
    // Where the note stands while shown, and below the edge it rises from.
    static constexpr engine::Vec2 kNoteShown{548, 52};
    static constexpr engine::Vec2 kNoteHidden{548, -60};
    static constexpr engine::Vec2 kSignAt{548, 34};

    static std::unique_ptr<engine::Scene> create();

    bool build() override;
    const char* className() const override { return "ProgressNote"; }

    // Whether the note, or the small sign it leaves, is on screen.
    bool noteShowing() const { return note && note->visible(); }
    bool signShowing() const { return sign && sign->visible(); }

private:
    void check();
    void appear();
    void disappear();

    engine::Sprite* note = nullptr;
    engine::Sprite* sign = nullptr;
    bool notKept = false;
};
