// The popups of a run, which the run asks for through its port.
#pragma once

namespace run {

/// Closes the run's other popups first.
void showPopupContinueGame();
void showPopupPauseGame();
void showPopupPauseGameImmediately();
void openPopupCongratFirstLap();
void openPopupCongratFirstLapImmediately();
void showPopupResult();

}  // namespace run
