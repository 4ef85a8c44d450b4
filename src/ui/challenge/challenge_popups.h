// The challenge's screen and popups, for whichever screen offers them. They show `ChallengeHelper::challengeData()`.
#pragma once

class PopupUnlockChallengeSong;

namespace challenge {

void showChallengeScene();
void showChallengeLeaderboard();
PopupUnlockChallengeSong& showPopupUnlockChallengeSong();
/// Unless it is open already.
void showPopupClaimChallengePrize();

}  // namespace challenge
