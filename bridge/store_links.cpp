/*
 * Joins the build's store identifiers into links: a market: address for the game's own page, https
 * addresses for the others.
 */
#include "bridge/store_links.h"

namespace bridge {

const StoreSettings& storeSettings() {
    // Built on the first call, then shared by later ones, so callers may keep the reference.
    static const StoreSettings settings{
        WB_OWN_APP_ID,
        WB_DEVELOPER_ID,
        {WB_PROMO_APP_ID_1, WB_PROMO_APP_ID_2, WB_PROMO_APP_ID_3, WB_PROMO_APP_ID_4},
        WB_STORE_WEB_HOST,
    };
    return settings;
}

std::string ownPageLink() { return "market://details?id=" + storeSettings().ownAppId; }

std::string developerPageLink() {
    return "https://" + storeSettings().webHost + "/store/apps/developer?id=" + storeSettings().developerId;
}

std::string promoPageLink(int n) {
    // Pages count from 1 but the array from 0: n = 4 reads promoAppIds[3], the last.
    return "https://" + storeSettings().webHost + "/store/apps/details?id=" + storeSettings().promoAppIds[n - 1];
}

}  // namespace bridge
