/*
 * Lets the back key fire the button only if a press at its centre would reach this very node, so a
 * covered button doesn't answer.
 */
#include "core/widgets/button_touch_down.h"

#include "engine/audio/audio.h"
#include "engine/io/input.h"

void ButtonTouchDown::update() {
    if (!answersBack || !interactable || !input::wentDown(Key::Back)) return;
    auto* box = node().get<Box>();
    if (!box || ui::pressTargetAt(box->screenRect().centre()) != &node()) return;
    const audio::SoundsAt atThePress(input::keyMoment(Key::Back));
    notify(onClick);
}
