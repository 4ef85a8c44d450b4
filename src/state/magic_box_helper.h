// The unopened magic boxes and the day's free one. Every change of the count raises MagicBoxChangedEvent.
#pragma once

class MagicBoxHelper {
public:
    static void initMagicBoxes();
    static int magicBoxes();

    // Adds the amount and keeps it for a later upload.
    static void updateToATTL(int amount);
    // Takes over a count that came from the backend; one below zero is taken as none.
    static void setMagicBoxesToLocal(int count);

    static void setFreeMagicBoxClaimed();
    static bool checkFreeMagicBoxClaimed();
};
