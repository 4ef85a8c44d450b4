// The words that judge a jump, and the titles that a long combo earns.
#pragma once

#include <vector>

#include "engine/io/translation.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class CanvasGroup;
class Image;
class Label;

class AccuracyFxCounter : public Component {
public:
    CanvasGroup* fxSprite = nullptr;  // all that it shows

    /// Pops up and fades away by itself.
    void show();
    void hide();
    void resetFx();
    bool hasAlreadyHide() const;

private:
    void stopTweens();
};

class PerfectFxCounter : public AccuracyFxCounter {
public:
    Label* textCounterOneDigit = nullptr;
    Label* textCounterManyDigit = nullptr;
    Image* flare = nullptr;  // brighter as the combo grows

    void setPerfectComboNumber(int combo);
};

struct TitleOnCombo {
    int combo = 0;
    Text words;
    Color color;
};

struct TitleOnComboMapper {
    std::vector<TitleOnCombo> listTitle;  // by rising combo
};

class TitleFxOnCombo : public Component {
public:
    static constexpr Vec3 HIDE_SCALE_VALUE{2, 0.1f, 0};

    CanvasGroup* fxSprite = nullptr;  // on a child, which shakes
    Label* text = nullptr;
    Image* flare = nullptr;

    void show(const TitleOnCombo& title);
    void hide();
    void resetFx();

private:
    void shake();
};
