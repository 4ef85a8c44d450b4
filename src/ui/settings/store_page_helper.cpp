/*
 * Opens or shares the store pages, reading their addresses from the configuration on each call.
 */
#include "ui/settings/store_page_helper.h"

#include "platform/config.h"
#include "platform/device_info.h"
#include "platform/links.h"
#include "platform/share.h"
#include "services/analytic_helper.h"
#include "ui/popups/dialogs.h"

std::string StorePageHelper::getAppStorePageURL() {
    return config::getString("store.appUrl");
}

std::string StorePageHelper::getDeveloperStorePageURL() {
    return config::getString("store.developerUrl");
}

void StorePageHelper::openAppStorePage() {
    if (const std::string page = getAppStorePageURL(); !page.empty()) {
        links::open(page);
    } else {
        // shareWithFriends is handed over as the callback and not called here, so sharing waits
        // for the answer.
        askYesOrNo(tr("msg_no_store_page"), shareWithFriends);
    }
}

void StorePageHelper::openDeveloperStorePage() {
    links::open(getDeveloperStorePageURL());
}

void StorePageHelper::shareWithFriends() {
    const std::string page = getAppStorePageURL();
    // Without a store address the message ends in the product's name, so the friend still has
    // something to search for.
    const std::string whereToLook = page.empty() ? deviceInfo::productName() : page;
    share::text("This game is really cool! Let's play together and enjoy! >>>\n" + whereToLook, "Share with friends");
    AnalyticHelper::logEventShareWithFriends();
}
