// An on/off switch with the words for its two positions.
#pragma once

#include <functional>

#include "core/style.h"

class SwitchButton : public Component {
public:
    /// Does not call the handler.
    void setValue(bool isOn);
    void onValueChanged();

    std::function<void(bool isOn)> onSwitched;

    Toggle* slider = nullptr;
    Label* textOn = nullptr;
    Label* textOff = nullptr;
    Color activeColor = style::QUIET;
    Color inactiveColor = Color::clear();

private:
    void colorTexts();
};

/// A row of a list, pressable all over.
SwitchButton& buildSwitchButton(Node& parent, std::string name, std::string_view icon, Text text);
