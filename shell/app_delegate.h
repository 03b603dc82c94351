// The game's application delegate: the start-up sequence and the background and
// foreground steps, plus the native start hook that installs it.
#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/export.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;
};

extern "C" {
// Called by the platform glue once before the engine starts the application;
// installs a new delegate (destroying any earlier one). The argument is the
// platform's native-interface environment, which the game ignores.
WB_EXPORT void whiskerbayStart(void* env);
}

// The delegate the start hook installed (for platforms and tests).
AppDelegate* installedDelegate();
