// Lets a label that is too long even at its smallest size run to and fro behind a mask.
#pragma once

#include <string>

#include "engine/ui/label.h"

class MagicAlign : public Component {
public:
    static constexpr const char* maskContainer = "TextMask";

    /// Aligns the text at the end of this frame. A change of the text calls it.
    void applyAlignment();

    void onCreate() override;
    void lateUpdate() override;

    Label* textRef = nullptr;  // the label on its own node unless set
    float speed = 20;          // units a second

private:
    Routine alignTheText();
    void moveIntoMask();
    void applyRunning(float toX);

    std::string lastString_;
    RoutineHandle alignCorotine_;
    float fullSize_ = 0;
    float smallestSize_ = 0;
};
