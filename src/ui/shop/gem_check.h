// The check before anything in the shop is paid for.
#pragma once

/// When the balance falls short, it tells the player so.
bool checkEnoughGems(int price);
