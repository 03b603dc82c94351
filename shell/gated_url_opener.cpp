#include "shell/gated_url_opener.h"

#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/file_wait.h"
#include "shell/parental_gate.h"

void GatedUrlOpener::open(const std::string& url) {
    if (!enabled) {
        opener.open(url);
        return;
    }
    // The gate's pictures may still be on their way (a browser page fetches
    // them after the title's): then it opens once they are in.
    whenSceneFilesArrive(names::scene::kParentalGate, [this, url] {
        engine::stage().push(ParentalGate::create([this, url] { opener.open(url); }));
    });
}

bool GatedUrlOpener::settle(bool pass) {
    ParentalGate* gate = ParentalGate::showing();
    if (!gate) return false;
    if (pass) gate->pass();
    else gate->fail();
    return true;
}
