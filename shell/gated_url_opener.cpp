/*
 * Holds each link back behind a parental gate, and lets code settle the gate on top.
 */
#include "shell/gated_url_opener.h"

#include "engine/runtime.h"
#include "shell/parental_gate.h"

void GatedUrlOpener::open(const std::string& url) {
    if (!enabled) {
        opener.open(url);
        return;
    }
    // Captures a copy of url, since the caller's string may be gone by the time the gate is
    // passed.
    engine::stage().push(ParentalGate::create([this, url] { opener.open(url); }));
}

bool GatedUrlOpener::settle(bool pass) {
    ParentalGate* gate = ParentalGate::showing();
    if (!gate) return false;
    if (pass) gate->pass();
    else gate->fail();
    return true;
}
