// The directors of the two landscapes. They bend nothing: they tint their fog and stars, and mirror their scenery at
// random.
#pragma once

#include "worlds/pack/pack_director.h"

class LandscapeDirector : public PackDirector {
protected:
    void onLandscapeShown(ThemeLandscape& landscape) override { setRandomFlipX(landscape); }
    void updateGalaxyParticle() override;

private:
    static void setRandomFlipX(ThemeLandscape& landscape);
};

/// The fantasy landscape. It has stars only outside the zigzag mode, and a `particleBeat` only in it.
class Theme4Director : public LandscapeDirector {
public:
    static constexpr float BG_UPDATE_INTERVAL_ZIGZAG = 7;

    float bgUpdateIntervalFloating = 15;

    void onCreate() override;

    using PackDirector::OnEvent;
    /// The fog follows the speed, and the colours, only together with the stars.
    void OnEvent(UpdateSpeedEvent event) override;

protected:
    void updateGalaxyParticle() override;
};

/// The desert. Its packs change with the first two stars and with every lap; it needs two at least.
class Theme5Director : public LandscapeDirector {
public:
    Theme5Director() { switchingMaskOrder = -5; }

    using PackDirector::OnEvent;
    void OnEvent(EnterNewLapEvent event) override;
    void OnEvent(int code) override;
    void OnEvent(UpdateStarCount event) override;
    void OnEvent(BeatActionEvent event) override;

protected:
    int pickFirstPack() const override { return 1; }
    void announceSwitch(int /*current*/, int /*next*/) override {}
};
