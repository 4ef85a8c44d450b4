/*
 * Keeps the tutorial guides under one node and hands them out, first from an inactive stock and
 * then by building new ones.
 */
#include "gameplay/rolling/tutorial_steps.h"

#include "engine/scene/node.h"
#include "gameplay/hud/tutorial.h"

void TutorialSteps::attach(Node& parent) {
    guides_ = &parent.addChild("TutorialSteps");
}

void TutorialSteps::buildAhead(const Template& guide, int count) {
    ahead_ = &guides_->addChild("Ahead").setActive(false);
    for (int i = 0; i < count; ++i) instantiate(guide, *ahead_);
}

Tutorial& TutorialSteps::show(const Template& guide) {
    Node* built = ahead_ && !ahead_->children().empty() ? ahead_->children()[0] : nullptr;
    if (!built) return instantiate(guide, *guides_);
    built->setParent(*guides_);
    return *built->get<Tutorial>();
}

void TutorialSteps::abandon() {
    stage_ = Stage::Off;
    for (Node* guide : guides_->children()) guide->destroy();
    // The loop has destroyed the stock with the rest, so a later show must not look into it.
    ahead_ = nullptr;
}
