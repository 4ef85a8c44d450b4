// Where a player who is short of gems can earn some. It tells its opener when it closes.
#pragma once

#include "ui/popups/popup.h"

class UiGemDirector;

class PopupGem : public Popup {
public:
    void setOnCloseCallback(std::function<void()> callback) { onCloseCallback_ = std::move(callback); }
    /// Slides the rows to their place.
    void keepVerticalLayoutAtZeroPoint();

    UiGemDirector* uiGemDirector = nullptr;
    Node* listItemLayout = nullptr;

protected:
    void onPreClosed() override { notify(onCloseCallback_); }

private:
    std::function<void()> onCloseCallback_;
};

PopupGem& buildPopupGem(Node& parent);
