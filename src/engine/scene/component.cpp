/*
 * Passes changes in a component's life on to `Lifecycle` and its routines to `routines`, with
 * flags that spare needless calls.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"

Component::Component() {
    Lifecycle::introduce(*this);
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before creation only the flag changes; the refresh that creates the component reads it.
    if (created_) Lifecycle::refresh(*this);
}

void Component::destroy() {
    Lifecycle::destroy(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (doomed_ || !node_->isActive()) return {};
    hasRoutines_ = true;
    return routines::start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) routines::stopAllOf(*this);
}
