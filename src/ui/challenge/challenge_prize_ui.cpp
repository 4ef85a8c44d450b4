/*
 * Fills the prize table from the list of prizes and marks the player's band. The marking hides the
 * ordinary item and puts the glowing one in its place, so that the table keeps its length.
 */
#include "ui/challenge/challenge_prize_ui.h"

#include "online/challenge/challenge_helper.h"
#include "services/network_picture.h"
#include "state/client_user.h"

namespace {

constexpr const auto& PRIZES = ChallengeHelper::listChallengePrize;

// A band runs from its own best rank to just before the next band's: ranges of 4 and 11 give "4 -
// 10". The last band has no end, so a range of 101 reads "100+".
std::string rangeText(int band) {
    const int best = PRIZES[band].range;
    if (band + 1 == std::ssize(PRIZES)) return std::to_string(best - 1) + "+";
    return std::to_string(best) + " - " + std::to_string(PRIZES[band + 1].range - 1);
}

}  // namespace

void ILvChallengePrize::setPrize(int band) {
    if (textRange) textRange->setText(rangeText(band));
    textGem->setText(std::to_string(PRIZES[band].gems));
    textBox->setText(std::to_string(PRIZES[band].magicBoxes));
}

void ChallengePrizeUI::onCreate() {
    itemFirstPrize->setPrize(0);
    for (int band = 0; ILvChallengePrize * item : listItemPrize) item->setPrize(band++);
}

void ChallengePrizeUI::glowItemPrize(int index) {
    unGlowAllItems();
    Node& band = listItemPrize[index]->node().setActive(false);
    // Moved to the end first, so that taking it out no longer shifts the band. From place 2 with
    // the band at 5, a direct read would give 5, though the band slides to 4 once the glowing item
    // leaves.
    itemGlow->node().moveToLast();
    itemGlow->node().setSiblingIndex(band.siblingIndex());
    itemGlow->node().setActive(true);
    itemGlow->setPrize(index);
    itemGlow->avatar->load(*this, ClientUser::main().createNetworkAvatarData());
}

void ChallengePrizeUI::unGlowAllItems() {
    // Brings back whichever band an earlier glow had hidden.
    for (ILvChallengePrize* item : listItemPrize) item->node().setActive(true);
    itemGlow->node().setActive(false);
}
