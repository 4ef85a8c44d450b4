/*
 * Shows and hides a banner through its own adapter, and tells screens whether to leave room for
 * one.
 */
#include "services/ad_banner.h"

#include "engine/io/log.h"
#include "services/admob_adapter.h"
#include "state/client_user.h"

namespace {

AdmobAdapter adMob;

}  // namespace

void AdBanner::showBanner() {
    Log::debug("HERE IN THE AD");
    Log::debug("here in the waiting area");
    if (!ClientUser::main().isVipMember()) adMob.loadAndShowBanner();
}

void AdBanner::hideBanner() {
    adMob.hideBanner();
    Log::debug("HIDDING BANNER");
}

bool AdBanner::takesRoom() {
    // The loaded test is static, so it is not tied to this file's adapter.
    return AdmobAdapter::bannerLoaded() && !ClientUser::main().isVipMember();
}
