// The pages of the game and of its maker in the store, whose addresses are configured.
#pragma once

#include <string>

#include "platform/config.h"
#include "platform/links.h"

class StorePageHelper {
public:
    static std::string getAppStorePageURL() { return config::getString("store.appUrl"); }
    static void openAppStorePage() { links::open(getAppStorePageURL()); }
    static void openDeveloperStorePage() { links::open(config::getString("store.developerUrl")); }
};
