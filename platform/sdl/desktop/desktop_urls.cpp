// Opening links on the desktop.
#include "platform/sdl/desktop/desktop_urls.h"

#include <cstdio>

#include <SDL.h>

namespace sdl {

std::string desktopLink(const std::string& url) {
    static const std::string market = "market://details?id=";
    if (url.starts_with(market))
        return "https://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=" + url.substr(market.size());
    return url;
}

void DesktopUrls::open(const std::string& url) {
    std::string link = desktopLink(url);
    if (SDL_OpenURL(link.c_str()) != 0)
        std::fprintf(stderr, "warning: cannot open %s: %s\n", link.c_str(), SDL_GetError());
}

}  // namespace sdl
