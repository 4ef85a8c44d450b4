/*
 * Reports the player's passage through the gate and then hides the gate by switching off its node.
 */
#include "gameplay/track/completion_gate.h"

#include "core/events.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/track/triggers.h"

void CompletionGate::onCreate() {
    node().add<BoxCollider>(triggerSize);
}

void CompletionGate::doAppear() {
    node().setActive(true);
}

void CompletionGate::doDisappear() {
    node().setActive(false);
}

void CompletionGate::disappearAfter(float seconds) {
    // Unscaled time keeps the count going while the game's time is slowed or stopped.
    tween::after(*this, seconds, [this] { doDisappear(); }).unscaled();
}

void CompletionGate::onTriggerEnter(Collider& other) {
    if (!isPlayerInRun(other)) return;
    EventManager::TriggerEvent(GameEvent::ENTER_COMPLETION_GATE);
    // For the ball the gate goes at once; otherwise it stays for two seconds, unless a subclass
    // overrides delayedDisappear.
    if (isBall(other)) {
        doDisappear();
    } else {
        delayedDisappear();
    }
}
