#include "ui/popups/back_press_handler.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/io/input.h"

namespace {

// Never freed: listeners still leave while the process exits.
std::vector<BackPressListener*>& listeners() {
    static auto* chain = new std::vector<BackPressListener*>;
    return *chain;
}

}  // namespace

BackPressListener::~BackPressListener() {
    BackPressHandler::removeListener(*this);
}

void BackPressHandler::addListener(BackPressListener& listener) {
    if (std::ranges::find(listeners(), &listener) == listeners().end()) listeners().push_back(&listener);
}

void BackPressHandler::removeListener(BackPressListener& listener) {
    std::erase(listeners(), &listener);
}

void BackPressHandler::update() {
    if (!input::wentDown(Key::Back) || listeners().empty()) return;
    // Its answer may open or close others, so it need not be the last by then.
    BackPressListener* asked = listeners().back();
    const audio::SoundsAt atThePress(input::keyMoment(Key::Back));
    if (asked->isClosing() || asked->onBackPress()) std::erase(listeners(), asked);
}
