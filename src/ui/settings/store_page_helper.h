// The pages of the game and of its maker in the store, whose addresses are configured.
#pragma once

#include <string>

class StorePageHelper {
public:
    static std::string getAppStorePageURL();
    static std::string getDeveloperStorePageURL();

    /// A game that is in no store offers to tell a friend instead.
    static void openAppStorePage();
    static void openDeveloperStorePage();
    static void shareWithFriends();
};
