// The banner shown while a rolling run waits for its first touch. It has an adapter of its own.
#pragma once

class AdBanner {
public:
    // Shows a fresh banner, except to a VIP member.
    static void showBanner();
    static void hideBanner();

    // Whether screens must leave room for a banner, this one or any other.
    static bool takesRoom();
};
