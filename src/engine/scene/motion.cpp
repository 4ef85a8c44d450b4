#include "engine/scene/motion.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"

namespace motion {
namespace {

std::vector<Node*> moved;     // in the latest frame; a node that is gone leaves a null
std::vector<Pose> shownFrom;  // while a `Between` lives: the poses that the latest frame left
std::vector<Node*> blended;
float currentShare = 1;
double shown = std::numeric_limits<double>::infinity();

}  // namespace

float share() {
    return currentShare;
}

double shownUnscaledTime() {
    return frame::unscaledTime() - double(1 - currentShare) * frame::STEP;
}

Between::Between(float share) {
    currentShare = std::clamp(share, 0.0f, 1.0f);
    if (currentShare >= 1) return;
    for (Node* node : moved) {
        if (!node || !node->blendsMotion()) continue;
        blended.push_back(node);
        shownFrom.push_back(node->pose());
        node->showBetween(currentShare);
    }
}

Between::~Between() {
    for (size_t i = 0; i < blended.size(); ++i) blended[i]->setPose(shownFrom[i]);
    blended.clear();
    shownFrom.clear();
    currentShare = 1;
}

void beginFrame() {
    moved.clear();
}

void noteShown(double moment) {
    shown = moment;
}

double shownMoment() {
    return shown;
}

size_t noteMoved(Node& node) {
    moved.push_back(&node);
    return moved.size() - 1;
}

void forget(size_t place) {
    if (place < moved.size()) moved[place] = nullptr;
}

}  // namespace motion
