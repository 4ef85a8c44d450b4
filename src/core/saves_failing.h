// Tells the player, once and with its cause, that their progress can't be saved, while the store keeps trying.
#pragma once

namespace SavesFailing {

// From now on, saves that keep failing open a message dialog.
void watch();

}  // namespace SavesFailing
