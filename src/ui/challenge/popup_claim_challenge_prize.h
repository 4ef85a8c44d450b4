// The prize of the ended season on the challenge screen: claims it, and shares the rank that earned it.
#pragma once

#include "online/challenge/challenge_data.h"
#include "ui/popups/popup.h"

class PopupClaimChallengePrize : public Popup {
public:
    static inline Ref<PopupClaimChallengePrize> instance;

    /// The ended season whose prize it offers.
    void setChallengeData(ChallengeData ended);

    void onClickButtonClaim();
    void onClickButtonShare();

    void onCreate() override;

    Label* textSeason = nullptr;
    Label* textRanking = nullptr;
    Label* textGem = nullptr;
    Label* textMagicBox = nullptr;
    Button* buttonShare = nullptr;

private:
    Routine shareRank();

    ChallengeData challengeData_;
    std::string ranking_;
};

PopupClaimChallengePrize& buildPopupClaimChallengePrize(Node& parent);
