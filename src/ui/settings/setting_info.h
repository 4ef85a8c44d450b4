// What the game says about itself: its version, its makers and its links.
#pragma once

#include <string>

#include "engine/scene/node.h"

class Label;

class SettingInfo : public Component {
public:
    static void openLink(const std::string& link);

    void onCreate() override;

    Label* textVersion = nullptr;
};

/// A column, under the game's title drawn that high.
SettingInfo& buildSettingInfo(Node& parent, float titleHeight);
