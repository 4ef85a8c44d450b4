// Counts the launch and, after the title, opens the tutorial on the first launch and the home screen on later ones.
#pragma once

#include "engine/scene/component.h"

class LoadingScene : public Component {
public:
    void onCreate() override;
    void onStart() override;

private:
    void countSessionNumber();
    Routine leaveAfterTitle();
    static void enterGame();
    static Routine enterTutorial();

    bool isFirstSession_ = false;
};

LoadingScene& buildLoadingScene(Node& parent);
