// The celebration of a new level, laid over the result screen: a medal, and the songs that the level has opened.
#pragma once

#include "core/style.h"
#include "ui/popups/back_press_handler.h"

class PanelLevelUp : public BackPressComponent {
public:
    static inline Ref<PanelLevelUp> instance;

    /// Lists the songs between that level and the player's.
    void setLevelBeforeRewarded(float levelBeforeRewarded);
    /// When the opening effect has reached its peak.
    void MedalActive();
    void close();

    bool isClosing() const override { return closing_; }
    bool onBackPress() override;

    void onCreate() override;
    void onStart() override;
    void update() override;

    Shape* backFade = nullptr;
    Node* allGroup = nullptr;
    Node* levelupEffectPanel = nullptr;
    Image* backLight = nullptr;
    Node* emissionFx = nullptr;
    Node* medal = nullptr;
    Label* textNumber = nullptr;
    Label* textRank = nullptr;
    Node* groupNewSongs = nullptr;
    Node* listSongLayout = nullptr;
    Node* textNothingUnlocked = nullptr;

private:
    Routine open();
    Routine leave();

    bool closing_ = false;
};

PanelLevelUp& buildPanelLevelUp(Node& parent);
