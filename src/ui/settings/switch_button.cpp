/*
 * Ties a Toggle to the words for its two positions. A flip arrives in onValueChanged, which
 * recolours the words and then notifies; setValue recolours them without notifying.
 */
#include "ui/settings/switch_button.h"

void SwitchButton::setValue(bool isOn) {
    slider->setOn(isOn);
    colorTexts();
}

void SwitchButton::onValueChanged() {
    colorTexts();
    notify(onSwitched, slider->isOn());
}

void SwitchButton::colorTexts() {
    // The words are optional: without both of them the switch works uncoloured.
    if (!textOn || !textOff) return;
    textOn->setColor(slider->isOn() ? activeColor : inactiveColor);
    textOff->setColor(slider->isOn() ? inactiveColor : activeColor);
}

SwitchButton& buildSwitchButton(Node& parent, std::string name, std::string_view icon, Text text) {
    Toggle& row = style::toggleRow(parent, std::move(name), icon, std::move(text));
    auto& button = row.node().add<SwitchButton>();
    button.slider = &row.onChange(button, &SwitchButton::onValueChanged);

    // The words lie over one another, and only the one that holds has a colour.
    Box& words = style::box(row, "State").size(FIT).align(Anchor::Right);
    // Taking the index of "Switch" puts the words directly before it in the row.
    words.node().setSiblingIndex(row.node().find("Switch")->siblingIndex());
    button.textOn = &style::note(words, "TextOn", tr("switch_on"));
    button.textOff = &style::note(words, "TextOff", tr("switch_off"));
    return button;
}
