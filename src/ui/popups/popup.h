// The base of every popup: its dim layer, its way in and out, and its answer to the back key.
// Add it to a `style::card`, or to a `style::page` with `hasPrivateBackground`; open it through `CanvasGlobal`.
#pragma once

#include <functional>
#include <string_view>

#include "core/style.h"
#include "ui/popups/back_press_handler.h"

class Popup : public BackPressComponent {
public:
    Popup();

    void Open();
    /// Without animation. It then closes without one too, and without `onPreClosed`.
    void OpenImmediately();

    /// From here on it takes no input, and closing it again does nothing.
    /// A subclass that overrides it says `using Popup::Close;` to keep the other form.
    virtual void Close();
    /// Runs `onComplete` as the popup is destroyed. An override of `Close()` is not called.
    void Close(std::function<void()> onComplete);

    bool isClosing() const final { return closing_; }
    /// For its first moments on screen, opened with animation or not, it takes no press.
    bool isAppearing() const;
    bool onBackPress() override;
    /// Hides or shows it together with its dim layer. Shown again, it takes no press for a moment, as when it opened.
    void setShown(bool shown);

    /// Has the states "FadeIn" and "FadeOut", which a view may redefine or add events to.
    Animator& animator() const { return animator_; }

    void onEnable() override;
    void onDestroy() override;

    bool hasPrivateBackground = false;
    bool hideOnTouchOut = false;
    std::string_view closeSound = "popup_close";  // empty for none
    Color backgroundColor = style::NIGHT.withAlpha(230.0f / 255);

protected:
    /// As it begins to close with animation.
    virtual void onPreClosed() {}

private:
    static Routine destroyLater(Ref<Popup> popup);

    void appear();

    void addDimLayer();
    void destroyNow();

    Animator& animator_;
    Ref<Animator> screenBackground_;
    std::function<void()> actionOnDestroy_;
    bool isOpenedInstantly_ = false;
    bool closing_ = false;
};

/// For a card that asks nothing: a button on its corner closes it, and so does a touch beside it.
void makeDismissible(Popup& popup);
