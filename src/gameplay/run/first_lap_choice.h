// The player's remembered answer to the popup that asks whether to play on after the first lap.
#pragma once

enum class CompleteFirstLapChoice { NoRemember, RememberContinue, RememberEndGame };

CompleteFirstLapChoice getCompleteFirstLapChoice();
void setCompleteFirstLapChoice(CompleteFirstLapChoice choice);
