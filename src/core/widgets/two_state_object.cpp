/*
 * Switches both nodes together in setState(); a node with fewer than two children leaves both
 * references empty, and then setState() changes nothing.
 */
#include "core/widgets/two_state_object.h"

TwoStateObject::TwoStateObject() {
    const auto children = node().children();
    if (children.size() < 2) return;
    obj1 = children[0];
    obj2 = children[1];
    setState1();
}

TwoStateObject::TwoStateObject(Node& first, Node& second, StateEnum state) : obj1(first), obj2(second) {
    setState(state);
}

void TwoStateObject::setState(StateEnum state) {
    if (obj1) obj1->setActive(state == StateEnum::State1);
    if (obj2) obj2->setActive(state == StateEnum::State2);
}
