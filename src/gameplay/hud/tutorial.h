// One step of a mode's tutorial: a bubble that counts down to the perfect point and then asks for a touch.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "state/game_mode.h"

class CanvasGroup;
class Label;

/// Its node stands in the world. The bubble is drawn flat at that height, so that it can be read from any distance.
class Tutorial : public Component {
public:
    /// True once the mode's tutorial has been completed twice.
    static bool checkTutorialAlreadyLaunched(GameMode mode);
    /// Counts one completion.
    static void setTutorialAlreadyLaunched(GameMode mode);

    CanvasGroup* bubble = nullptr;
    Label* textCountdown = nullptr;
    std::vector<Label*> textGuides;  // one for each step
    Node* textTap = nullptr;
    CanvasGroup* groupEnding = nullptr;
    float side = 1;  // its sign is the half of the screen that the bubble keeps to

    /// Sends the step before it away.
    void onCreate() override;
    void lateUpdate() override;

    void showTextGuide(int index, float countdownSeconds);
    void showTextEnding();
    /// In real time.
    void destroyDelayed(float delayed);

private:
    Routine countdown(float seconds, Label& guide);
    void fadeAway();

    bool isPlaced_ = false;
};

/// With the guide texts of the mode that is being played.
Tutorial& buildTutorial(Node& parent);
