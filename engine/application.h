// The application object a platform drives through its life. The game derives
// its delegate from it; the platform calls launched() once, then the background
// and foreground steps as the app goes away and comes back.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    // The installed application (the most recently constructed live one), or null.
    static Application* instance();

    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
};

}  // namespace engine
