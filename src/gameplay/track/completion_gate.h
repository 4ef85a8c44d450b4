// The gate at the end of a lap. A world's gates derive from it and add their looks.
#pragma once

#include "engine/physics/collider.h"

/// Before a gate is placed anew, the tweens whose target it is are killed: make it the owner of its delayed calls.
class CompletionGate : public Component, public TriggerListener {
public:
    /// The trigger around the gate's node, which the gate makes itself. It is too large to be missed.
    Vec3 triggerSize{12, 30, 0.2f};

    virtual void doAppear();
    virtual void doDisappear();
    virtual void delayedDisappear() { disappearAfter(2); }
    virtual void setTextLap(int /*numLap*/) {}

    /// A subclass with its own calls this one first.
    void onCreate() override;

protected:
    void disappearAfter(float seconds);

private:
    void onTriggerEnter(Collider& other) override;
};
