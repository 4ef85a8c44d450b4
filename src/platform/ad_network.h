// The desktop's ad network: the game's own promotional cards. "ads.fill": false in the configuration fails every load.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"

namespace adNetwork {

// Loads fail until this has been called.
void initialize();

}  // namespace adNetwork

// One ad. It outlives scenes, and lasts until it is discarded.
class NetworkAd : public Component {
public:
    std::function<void()> onLoaded = [] {};
    std::function<void(const std::string& message)> onFailedToLoad = [](const std::string&) {};

    // Answers in a later frame, whatever the time scale.
    void load(const std::string& unitId);
    bool isLoaded() const { return loaded_; }
    void discard();

protected:
    virtual void onArrived() {}
    void useUp() { loaded_ = false; }

private:
    Routine arrive();

    bool loaded_ = false;
};

// Covers the game, which stands still beneath it as an app does behind another. Each is shown once.
class FullScreenAd final : public NetworkAd {
public:
    enum class Kind { Interstitial, Rewarded };

    static FullScreenAd& create(Kind kind);
    explicit FullScreenAd(Kind kind) : kind_(kind) {}

    // When it is not loaded, or another is showing.
    std::function<void()> onFailedToShow = [] {};
    std::function<void(bool rewardEarned)> onClosed = [](bool) {};

    // Once closed, it discards itself.
    void show();
    bool isShowing() const { return bool(card_); }

    void onDestroy() override;

private:
    Kind kind_;
    Ref<Node> card_;
    frame::Stillness onScreen_{"an ad is showing"};  // held from `show` until the ad goes
};

// A strip along the bottom of the screen, which shows itself once loaded unless it has been hidden.
class BannerAd final : public NetworkAd {
public:
    static BannerAd& create();

    void show() { setHidden(false); }
    void hide() { setHidden(true); }
    bool isHidden() const { return hidden_; }

private:
    void onArrived() override;
    void setHidden(bool hidden);

    Ref<Node> card_;
    bool hidden_ = false;
};
