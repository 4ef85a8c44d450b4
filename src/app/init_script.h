// Brings the game up in its fixed order, and stays for the whole launch to run the delayed steps.
#pragma once

#include "engine/scene/component.h"
#include "platform/remote_config.h"

class InitScript : public Component {
public:
    static inline Ref<InitScript> instance;

    // For maintenance: deletes every preference and everything in the data folder.
    static void ClearGameData();

    void onCreate() override;
    void onApplicationPause(bool paused) override;

private:
    static void loadPlayerState();

    Routine runATTLDelayed();
    Routine initFacebookSDK();
    Routine initServicesDelayed();
    Routine initRemoteConfig();
    static void FetchComplete(remoteConfig::FetchStatus status);
};
