// The canvas that outlives scenes: the stack of popups, the busy overlay and the fade between scenes.
// The popups themselves are opened by the folders that own them.
#pragma once

#include "engine/io/translation.h"
#include "engine/scene/node.h"
#include "ui/popups/held_dialogs.h"

class CanvasGroup;
class CommonDialog;
class Label;
class Popup;

class CanvasGlobal : public Component {
public:
    static inline Ref<CanvasGlobal> instance;

    /// Builds a popup above the others, creates its components and opens it.
    template <class T>
    T& open(T& (*build)(Node& parent)) {
        T& popup = instantiate(build, *canvasExpand);
        popup.Open();
        return popup;
    }

    template <class T>
    T& openImmediately(T& (*build)(Node& parent)) {
        T& popup = instantiate(build, *canvasExpand);
        popup.OpenImmediately();
        return popup;
    }

    /// The topmost that is shown, closing or not; or null.
    Popup* topPopup() const;

    void showIndicator(const Text& msg);
    void hideIndicator();
    bool isBusy() const { return indicator->isActive(); }

    /// Transparent and above everything, until it is hidden.
    void showSceneTransition();
    void setSceneTransitionAlpha(float alpha);
    void hideSceneTransition();

    /// A run hides the popups while it is played.
    void setPopupCanvasActive(bool active);

    void onCreate() override;
    void onStart() override;
    void update() override;

    Node* canvasExpand = nullptr;
    Node* indicator = nullptr;
    Label* textIndicator = nullptr;
    CanvasGroup* groupSceneTransition = nullptr;

    /// Opens a message dialog, or holds it while the player cannot see the popups: a run hides them, or the scene is
    /// changing.
    CommonDialog& openDialog(CommonDialog& (*build)(Node& parent));

private:
    HeldDialogs heldDialogs_;
};

CanvasGlobal& buildCanvasGlobal(Node& parent);
