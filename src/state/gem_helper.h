// The gem balance. Every change is saved and raises GemChangedEvent. Callers check the balance before they spend.
#pragma once

class GemHelper {
public:
    static void initGems();
    static int gems();

    // Adds the amount and sends it to the backend at once.
    static void update(int amount);
    // Adds the amount and keeps it for a later upload.
    static void updateToATTL(int amount);
    // Takes over a balance that came from the backend; one below zero is taken as none.
    static void setGemsToLocal(int numGems);
};
