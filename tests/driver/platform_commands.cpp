// Shows what the platform lays over the game without the screens that ask for it, and reads the remote values.
#include <memory>

#include "core/fb_remote_config_helper.h"
#include "driver/commands.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/device_info.h"
#include "platform/review_prompt.h"
#include "platform/share.h"
#include "platform/toast.h"
#include "services/ad_banner.h"
#include "services/ad_manager.h"

namespace {

// Names the first active card in the order of the list, so a banner is reported only when neither
// of the other two is showing. With none showing the answer is null.
Answer adOnScreen() {
    for (const char* name : {"AdRewarded", "AdInterstitial", "AdBanner"}) {
        // A card may be missing altogether or be there but inactive; both count as not showing.
        const Node* card = scenes::persistent().find(name);
        if (card && card->isActive()) return name;
    }
    return nullptr;
}

void awaitAd(Driver& driver, bool (*isReady)()) {
    // The game has to keep running while it waits, since the readiness is asked again as frames
    // pass. When the limit is reached the command fails.
    if (!driver.runUntil(isReady, 5)) throw CommandError("no ad is ready");
}

void showAd(Driver& driver, const std::string& format, const std::shared_ptr<Answer>& rewards) {
    // Comes before the format is looked at, because the branches below ask for ads that need the
    // manager started.
    AdManager::manualInitAd();
    if (format == "rewarded") {
        awaitAd(driver, AdManager::isRewardedAdReady);
        // The answer may come in a later frame, when the command has long returned. The callback
        // therefore shares ownership of the list instead of referring to it.
        AdManager::showRewardedVideo([rewards](bool earned) { rewards->push_back(earned); });
    } else if (format == "interstitial") {
        AdManager::loadInterstitialAd("driver");
        // An interstitial is asked for first and then awaited, whereas the rewarded branch only
        // waits and a banner is shown without waiting.
        awaitAd(driver, AdManager::isInterstitialAdReady);
        AdManager::showInterstitialAd([] {});
    } else if (format == "banner") {
        AdBanner::showBanner();
    } else {
        throw CommandError("no such ad format: " + format);
    }
}

}  // namespace

void addPlatformCommands(Driver& driver) {
    // Shared by the state and the `ad` command. It begins as an array, so that the state shows an
    // empty list, not null, before the first reward.
    const auto rewards = std::make_shared<Answer>(Answer::array());  // what each "ad rewarded" was answered
    driver.addState([rewards](Answer& state) {
        state["ad"] = adOnScreen();
        state["adRewards"] = *rewards;
    });
    driver.addCommand("ad", [&driver, rewards](Arguments& arguments) {
        showAd(driver, arguments.word(), rewards);
        return Answer{};
    });
    driver.addCommand("toast", [](Arguments& arguments) {
        toast::show(tr(arguments.rest()));
        return Answer{};
    });
    driver.addCommand("review", [](Arguments&) {
        // The prompt's texts are positional, so their order here decides which text appears where.
        // What the player answers is dropped by the empty callback.
        reviewPrompt::show({tr("msg_rate_title", {{"NAME", deviceInfo::productName()}}), tr("msg_rate_content"),
                            tr("msg_rating_low"), tr("msg_rating_hight"), tr("not_now"), tr("dont_ask_again"),
                            tr("rate_now"), tr("cancel"), tr("send_feedback")},
                           [](reviewPrompt::Answer) {});
        return Answer{};
    });
    driver.addCommand("share", [](Arguments& arguments) {
        share::screenshot(arguments.word(), tr("msg_share_cloud"), deviceInfo::productName());
        return Answer{};
    });
    // The values are read anew at each call, so the answer follows a change made while the game
    // runs.
    driver.addCommand("remote", [](Arguments&) {
        return Answer{{"adInterval", FBRemoteConfigHelper::getIntervalShowAdSeconds()},
                      {"backendUrl", FBRemoteConfigHelper::getParseCloudUrl()},
                      {"firstTheme", FBRemoteConfigHelper::getFirstTheme()},
                      {"rollingSpeed", FBRemoteConfigHelper::getRollingSpeedFloating()}};
    });
}
