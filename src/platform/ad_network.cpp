/*
 * Plays the part of an ad network with the cards of adCards. A load is answered a frame later, by
 * onLoaded or onFailedToLoad. A banner builds its card on arrival, while a full-screen ad waits
 * for show(), which holds the audio sources until the ad is destroyed.
 */
#include "platform/ad_network.h"

#include "engine/audio/audio.h"
#include "engine/io/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/ad_cards.h"
#include "platform/config.h"

namespace {

bool initialized = false;
// Lets one full-screen ad be up at a time: show() refuses while this refers to one.
Ref<FullScreenAd> onScreen;

}  // namespace

void adNetwork::initialize() {
    initialized = true;
}

void NetworkAd::load(const std::string& unitId) {
    Log::debug("Loading an ad of the unit \"{}\"", unitId);
    startRoutine(arrive());
}

void NetworkAd::discard() {
    node().destroy();
}

Routine NetworkAd::arrive() {
    // Puts the answer off to the next frame, so that it never comes from inside load().
    co_await nextFrame();
    if (initialized && config::getBool("ads.fill", true)) {
        loaded_ = true;
        // Runs before onLoaded, so a banner's card already exists when the handler is called.
        onArrived();
        onLoaded();
    } else {
        onFailedToLoad(initialized ? "No fill" : "Not initialised");
    }
}

FullScreenAd& FullScreenAd::create(Kind kind) {
    return instantiate([kind]() -> auto& { return scenes::persistent().addChild("Ad").add<FullScreenAd>(kind); });
}

void FullScreenAd::show() {
    if (!isLoaded() || onScreen) return onFailedToShow();
    useUp();
    onScreen = this;
    onScreen_.hold();
    audio::setSourcesHeld(true);

    const auto build = kind_ == Kind::Rewarded ? adCards::buildRewarded : adCards::buildInterstitial;
    card_ = instantiate(build, [this](bool watchedToTheEnd) {
        discard();
        onClosed(watchedToTheEnd);
    });
}

void FullScreenAd::onDestroy() {
    if (card_) card_->destroy();
    // An ad that was never shown holds nothing, and must not let go of the audio that another ad
    // is holding.
    if (!onScreen_.isHeld()) return;
    onScreen_.release();
    audio::setSourcesHeld(false);
}

BannerAd& BannerAd::create() {
    return instantiate([]() -> auto& { return scenes::persistent().addChild("Ad").add<BannerAd>(); });
}

void BannerAd::onArrived() {
    card_ = instantiate(adCards::buildBanner, node());
    // setHidden may have been called before there was a card, so the remembered choice is applied
    // now.
    setHidden(hidden_);
}

void BannerAd::setHidden(bool hidden) {
    hidden_ = hidden;
    if (card_) card_->setActive(!hidden);
}
