// Buttons, toggles and sliders. Their reactions run on real time and need no tween.
#pragma once

#include <functional>

#include "engine/ui/callback.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

/// A value between 0 and 1 that glides to whichever end it is sent.
class Glide {
public:
    void sendTo(bool high);
    void jumpTo(bool high);
    float value() const;

private:
    float from_ = 0;
    float to_ = 0;
    double sentAt_ = 0;
};

/// What the controls share: one that is not interactable is dimmed and ignores the pointer.
class Control : public Widget, public PointerHandler {
public:
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    bool isPressable() const override { return interactable_; }
    void adjustLook(Look& look) const override;

    void (*feedback)() = nullptr;  // called when it is worked, for a sound

protected:
    void giveFeedback() const;

private:
    bool interactable_ = true;
};

/// Shrinks while it is pressed. What it looks like is up to the other widgets on its node and under it.
class Button : public Placeable<Button, Control> {
public:
    /// Replaces the earlier handler.
    Button& onClick(std::function<void()> handler);
    Button& onClick(auto& owner, auto method) { return onClick(boundTo(owner, method)); }
    /// Once for a press that is held that long; its release is then no click.
    Button& onLongPress(std::function<void()> handler, float seconds = 0.5f);
    Button& onLongPress(std::derived_from<Tracked> auto& owner, auto method) {
        return onLongPress(boundTo(owner, method));
    }

    void adjustLook(Look& look) const override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerHeld(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    std::function<void()> click_;
    std::function<void()> longPress_;
    float longPressSeconds_ = 0;
    bool pressIsSpent_ = false;
    Glide pressed_;
};

struct ControlColors {
    Color track;
    Color fill;
    Color knob;
};

/// An on/off switch, drawn at the right end of its box; the whole box takes the click.
class Toggle : public Placeable<Toggle, Control> {
public:
    static constexpr float SWITCH_WIDTH = 88;

    explicit Toggle(ControlColors colors) : colors_(colors) {}

    bool isOn() const { return on_; }
    /// Does not call the handler.
    void setOn(bool on);
    Toggle& onChange(std::function<void(bool)> handler);
    Toggle& onChange(auto& owner, auto method) { return onChange(boundTo(owner, method)); }

    void paint(Painter& painter, const Rect& rect) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    ControlColors colors_;
    std::function<void(bool)> change_;
    bool on_ = false;
    Glide knob_;
};

/// A value from 0 to 1, set by pressing or dragging along its box.
class Slider : public Placeable<Slider, Control> {
public:
    explicit Slider(ControlColors colors) : colors_(colors) {}

    float value() const { return value_; }
    /// Does not call the handler.
    void setValue(float value) { value_ = clamp01(value); }
    Slider& onChange(std::function<void(float)> handler);
    Slider& onChange(auto& owner, auto method) { return onChange(boundTo(owner, method)); }

    void paint(Painter& painter, const Rect& rect) override;
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    bool takesDrag(Vec2 /*direction*/) const override { return isInteractable(); }
    void onDrag(const PointerEvent& event) override { follow(event); }

private:
    void follow(const PointerEvent& event);

    ControlColors colors_;
    std::function<void(float)> change_;
    float value_ = 0;
};
