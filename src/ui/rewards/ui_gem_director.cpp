/*
 * Keeps the gem labels in step with the balance. Enabled labels are listed in the order of
 * enabling, and `instance` follows the newest of them; a change reaches them by event, or by a
 * count-up.
 */
#include "ui/rewards/ui_gem_director.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "state/gem_helper.h"

namespace {

std::vector<Ref<UiGemDirector>> enabledLabels;

}  // namespace

void UiGemDirector::updateAllInstance() {
    for (const auto& label : enabledLabels) {
        if (label) label->setTextGems(GemHelper::gems());
    }
}

void UiGemDirector::setTextGems(int gems) {
    textGem->setText(style::number(gems));
}

void UiGemDirector::countFrom(int gems) {
    // The target is fixed at the start: from 100 to 150, half the time shows 125. Completion reads
    // the balance afresh, which catches changes made meanwhile and brings labels with
    // updateImediately off up to date.
    const auto show = [this, from = double(gems), to = double(GemHelper::gems())](float share) {
        setTextGems(int(std::lerp(from, to, double(share))));
    };
    // Stops an earlier count-up, which would write to the same label.
    tween::kill(*this);
    tween::value(*this, 0, 1, 1, show).ease(Ease::Linear).onComplete(updateAllInstance);
}

void UiGemDirector::onCreate() {
    setTextGems(GemHelper::gems());
}

void UiGemDirector::onEnable() {
    Listening::onEnable();
    instance = this;
    enabledLabels.emplace_back(this);
    OnEvent({});  // the balance may have changed while it was hidden
}

void UiGemDirector::onDisable() {
    Listening::onDisable();
    std::erase(enabledLabels, Ref(this));
    // Falls back to the label enabled most recently before this one. With none left, `instance`
    // stays as it is.
    if (instance.get() == this && !enabledLabels.empty()) instance = enabledLabels.back();
}

void UiGemDirector::OnEvent(GemChangedEvent /*event*/) {
    if (updateImediately) setTextGems(GemHelper::gems());
}

UiGemDirector& buildUiGemDirector(Node& parent, std::string name) {
    Node& pill = style::pill(parent, std::move(name)).height(style::TOUCH);
    auto& label = pill.add<UiGemDirector>();
    label.iconGem = &style::icon(pill, "gem");
    label.textGem = &style::label(pill, "TextGem", {}, 30);
    return label;
}
