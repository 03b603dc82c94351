// The installed application object.
#include "engine/application.h"

namespace engine {
namespace {
// Tracks the most recently constructed Application; destroying an older one leaves the newer one
// installed.
Application* installed = nullptr;
}

Application::Application() { installed = this; }
Application::~Application() {
    if (installed == this) installed = nullptr;
}
Application* Application::instance() { return installed; }

}  // namespace engine
