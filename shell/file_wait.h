// Scene changes that wait for their files. Where the platform is still
// fetching the files a scene draws with (a browser page, while the title
// plays), the change is held behind the platform's loading screen, the running
// scene paused beneath it as under any overlay, and made once they are in.
#pragma once

#include <functional>
#include <string>

// Makes `change` at once when the files of `sceneClass` are at hand, else as
// soon as they arrive. While one change waits, a later one takes its place.
void whenSceneFilesArrive(const std::string& sceneClass, std::function<void()> change);
