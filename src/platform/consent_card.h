// The card on which the player agrees to sign in with a provider's profile.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/math.h"
#include "platform/sign_in_kits.h"

namespace consentCard {

// Answers once; the back key declines. Does nothing while a card is open.
void show(const std::string& provider, Color accent, const SignInProfile& profile,
          std::function<void(bool agreed)> onAnswer);

}  // namespace consentCard
