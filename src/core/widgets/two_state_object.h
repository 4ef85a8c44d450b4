// Shows one of two nodes.
#pragma once

#include "engine/scene/node.h"

class TwoStateObject : public Component {
public:
    enum class StateEnum { State1, State2 };

    /// Switches between the first two children that its node has by now.
    TwoStateObject();
    TwoStateObject(Node& first, Node& second, StateEnum state = StateEnum::State1);

    void setState1() { setState(StateEnum::State1); }
    void setState2() { setState(StateEnum::State2); }
    void setState(StateEnum state);
    bool isState1() const { return obj1 && obj1->isActiveSelf(); }

    Ref<Node> obj1;
    Ref<Node> obj2;
};
