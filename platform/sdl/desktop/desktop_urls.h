// The open-URL service: hands links to the desktop's (or the browser's) own
// handler, never a shell. A link into the store app has no meaning on the desktop, so
// "market://details?id=X" opens the store's web page of the same app instead.
#pragma once

#include <string>

#include "engine/services.h"

namespace sdl {

// The link as the desktop should open it.
std::string desktopLink(const std::string& url);

class DesktopUrls final : public engine::UrlOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace sdl
