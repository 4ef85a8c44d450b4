// Reaching the game's makers. Either way stands in for the other, and with neither configured the game gives tips.
#pragma once

class SupportHelper {
public:
    static void openChat();
    static void openMail();
};
