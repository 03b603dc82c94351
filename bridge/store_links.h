// The store identifiers (build settings) and the links made from them.
#pragma once

#include <string>

namespace bridge {

struct StoreSettings {
    std::string ownAppId;
    std::string developerId;
    std::string promoAppIds[4];
    std::string webHost;
};

const StoreSettings& storeSettings();

std::string ownPageLink();
std::string developerPageLink();
// n = 1 to 4.
std::string promoPageLink(int n);

}  // namespace bridge
