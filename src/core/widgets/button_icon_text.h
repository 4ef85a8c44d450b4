// The parts of a button, for screens that restyle it. Those that the button lacks are null.
#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class Shape;

class ButtonIconText : public Component {
public:
    Shape* shape = nullptr;
    Image* icon = nullptr;
    Label* label = nullptr;
    Label* label2 = nullptr;
};
