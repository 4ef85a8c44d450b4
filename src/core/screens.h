// What the floors below the interface ask of it: Screens::get().showIndicator("...").
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/port.h"
#include "engine/io/translation.h"

// The button actions of a dialog, which owns it: attach them at once and keep no reference.
class DialogActionListener {
public:
    DialogActionListener& setOnButton1Click(std::function<void()> action) {
        button1Action = std::move(action);
        return *this;
    }

    DialogActionListener& setOnButton2Click(std::function<void()> action) {
        button2Action = std::move(action);
        return *this;
    }

    /// However the dialog goes: by a button, after its action, by the back key, or with the screen.
    DialogActionListener& setOnClosed(std::function<void()> action) {
        closedAction = std::move(action);
        return *this;
    }

    std::function<void()> button1Action;  // the left or only button
    std::function<void()> button2Action;  // the right button
    std::function<void()> closedAction;
};

// A handle on the popup of a running song download. It is safe to use after the popup has gone, and dropping it
// leaves the popup as it is.
class DownloadProgress {
public:
    virtual ~DownloadProgress() = default;

    virtual void setProgress(float /*fraction*/) {}
    virtual void setShown(bool /*shown*/) {}
    // With its animation when it is shown, at once when it is hidden.
    virtual void close() {}
    // At once.
    virtual void destroy() {}
};

class Screens : public Port<Screens> {
public:
    // An empty title leaves the title line out.
    virtual DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button);
    virtual DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                                      const Text& button2);
    DialogActionListener& showDialogUnknownError();

    // The busy overlay.
    virtual void showIndicator(const Text& /*msg*/) {}
    virtual void hideIndicator() {}

    // The overlay that covers a scene change. It is shown transparent and above everything; SceneHelper fades it.
    virtual void showSceneTransition() {}
    virtual void setSceneTransitionAlpha(float /*alpha*/) {}
    virtual void hideSceneTransition() {}

    // Never null. The Cancel button closes the popup itself and then calls onCancel.
    virtual std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text& title,
                                                                            std::function<void()> onCancel);

    // A run hides the whole popup canvas while it is played.
    virtual void setPopupCanvasActive(bool /*active*/) {}

    // Rebuilds the home screen's song list, if that screen is open.
    virtual void reloadSongList() {}
    // Sets every gem label to the balance.
    virtual void refreshGemLabels() {}

private:
    DialogActionListener unheard_;
};
