// Binds a control to a member function of a component that may go before the control does.
#pragma once

#include <functional>

#include "engine/scene/ref.h"

/// The member function may take the control's arguments, or none.
template <class Owner, class Method>
auto boundTo(Owner& owner, Method method) {
    return [target = Ref<Owner>(owner), method](auto... arguments) {
        if (!target) return;
        if constexpr (std::is_invocable_v<Method, Owner&, decltype(arguments)...>) {
            std::invoke(method, *target, arguments...);
        } else {
            std::invoke(method, *target);
        }
    };
}

/// Calls a copy, because a handler may replace itself.
template <class... Parameters, class... Arguments>
void notify(std::function<void(Parameters...)> handler, Arguments... arguments) {
    if (handler) handler(arguments...);
}
