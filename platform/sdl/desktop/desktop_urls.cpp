// Opening links on the desktop.
#include "platform/sdl/desktop/desktop_urls.h"

#include <cstdio>

#include "platform/sdl/desktop/platform_seams.h"

namespace sdl {

std::string desktopLink(const std::string& url) {
    static const std::string market = "market://details?id=";
    if (url.starts_with(market))
        return "https://" WB_STORE_WEB_HOST_SETTING "/store/apps/details?id=" + url.substr(market.size());
    return url;
}

void DesktopUrls::open(const std::string& url) {
    std::string link = desktopLink(url);
    std::string error;
    // Failure goes no further than this warning, which shows the converted link, not the one asked
    // for.
    if (!openLink(link, error)) std::fprintf(stderr, "warning: cannot open %s: %s\n", link.c_str(), error.c_str());
}

}  // namespace sdl
