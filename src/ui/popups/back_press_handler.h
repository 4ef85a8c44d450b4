// The back key goes to whoever registered last.
#pragma once

#include "engine/scene/component.h"

class BackPressListener {
public:
    virtual ~BackPressListener();

    /// True: handled, take me off the chain.
    virtual bool onBackPress() = 0;
    /// One that is on its way out uses up the key and leaves the chain without being asked.
    virtual bool isClosing() const { return false; }
};

class BackPressHandler : public Component {
public:
    static void addListener(BackPressListener& listener);
    static void removeListener(BackPressListener& listener);

    void update() override;
};

/// A component that is on the chain for as long as it is enabled. Overrides of the two handlers call these first.
class BackPressComponent : public Component, public BackPressListener {
public:
    void onEnable() override { BackPressHandler::addListener(*this); }
    void onDisable() override { BackPressHandler::removeListener(*this); }
};
