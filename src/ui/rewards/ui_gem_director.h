// The label that shows the gem balance.
#pragma once

#include "core/event_manager.h"
#include "core/events.h"
#include "core/style.h"

class UiGemDirector : public Listening<Component, GemChangedEvent> {
public:
    /// The label that was enabled last; count-ups go to it.
    static inline Ref<UiGemDirector> instance;

    /// Sets every enabled label to the balance.
    static void updateAllInstance();

    void setTextGems(int gems);
    /// Counts from that number to the balance in a second.
    void countFrom(int gems);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(GemChangedEvent event) override;

    Image* iconGem = nullptr;
    Label* textGem = nullptr;
    bool updateImediately = true;  // false leaves the label to a count-up
};

/// A capsule as wide as its number. Place it with `Box::of(label.node())`; `style::pressable` makes it a button.
UiGemDirector& buildUiGemDirector(Node& parent, std::string name = "GemBalance");
