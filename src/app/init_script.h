// Brings the game up in its fixed order, and stays for the whole launch to run the delayed steps.
#pragma once

#include "engine/scene/component.h"
#include "platform/remote_config.h"

class InitScript : public Component {
public:
    static inline Ref<InitScript> instance;

    // For maintenance: deletes every preference and everything in the data folder.
    static void ClearGameData();
    // The player's state that is kept in memory, read from the preferences as a launch reads it.
    static void loadPlayerState();

    void onCreate() override;
    void onApplicationPause(bool paused) override;

private:
    Routine runATTLDelayed();
    Routine initFacebookSDK();
    Routine initServicesDelayed();
    Routine initRemoteConfig();
    static void FetchComplete(remoteConfig::FetchStatus status);
};
