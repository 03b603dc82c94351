// The note that tells the grown-up when progress is not being kept.
#include "shell/progress_note.h"

#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

constexpr double kRiseSeconds = 0.35;
constexpr double kSignFadeSeconds = 0.4;

}  // namespace

std::unique_ptr<Scene> ProgressNote::create() { return makeScene<ProgressNote>(); }

bool ProgressNote::build() {
    if (!Layer::build()) return false;
    // The store is asked every frame: a save that starts failing (a full
    // disk) shows the note at once, one that works again takes it away.
    schedule(kFrameSeconds, [this](float) { check(); });
    return true;
}

void ProgressNote::check() {
    const bool nowNotKept = !store().keepsChanges();
    if (nowNotKept == notKept) return;
    notKept = nowNotKept;
    if (notKept) appear();
    else disappear();
}

// The pictures are made the first time they are needed: a game whose saves
// work never loads them.
void ProgressNote::appear() {
    if (!note) {
        note = addSprite(this, "n_note.png", "progressNote", kNoteHidden, 1);
        sign = addSprite(this, "n_sign.png", "progressSign", kSignAt, 0);
    }
    note->stopAllActions();
    sign->stopAllActions();
    sign->setVisible(false);
    note->setVisible(true);
    note->setPosition(kNoteHidden);
    note->run(act::sequence(act::moveTo(kRiseSeconds, kNoteShown), act::wait(kNoteSeconds),
                            act::moveTo(kRiseSeconds, kNoteHidden), act::call([this] {
                                note->setVisible(false);
                                sign->setVisible(true);
                                sign->setOpacity(0);
                                sign->run(act::fadeIn(kSignFadeSeconds));
                            })));
}

void ProgressNote::disappear() {
    if (!note) return;
    note->stopAllActions();
    sign->stopAllActions();
    note->setVisible(false);
    sign->setVisible(false);
}
